#pragma once
// What the play screen answers, as text, in either language: shared by the console's play and
// the web page.

#include <cstddef>
#include <string>

#include "play/session.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// Why a code that is not the answer fails the puzzle: every guess it does not fit, with how.
std::string wrong_code_text(const Code& code, const Puzzle& puzzle,
                            Language language = Language::TraditionalChinese);

// Guess `index`'s two right places, marked under its digits.
// Precondition: `index` names one of the puzzle's guesses and the puzzle's code fits it.
std::string hint_text(std::size_t index, const Puzzle& puzzle);

// Hint `index` (from 0) of a path: its next step, and once every step is shown, the answer.
// Precondition: `index` is at most the number of steps.
std::string step_hint_text(std::size_t index, const ReasoningPath& path,
                           Language language = Language::TraditionalChinese);

// What a hint of a game shows, as play writes it: where to look, the whole step, or, once every
// step is given, the answer. Precondition: the shown is one of a hint's.
std::string game_hint_text(const Shown& shown, const Puzzle& puzzle,
                           Language language = Language::TraditionalChinese);

// The hint after the last step: the answer.
std::string answer_hint_text(const Code& code, Language language = Language::TraditionalChinese);

// The right code found after `tries` codes and `hints` hints.
std::string congratulation_text(const Code& code, std::size_t tries, std::size_t hints,
                                Language language = Language::TraditionalChinese);

// The answer, then every guess with the places where the answer matches it.
std::string answer_with_reason(const Puzzle& puzzle,
                               Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
