#pragma once
// Explanations as text: each guess with its right places marked, the few guesses that already
// leave no code, how many codes fit.

#include <cstddef>
#include <span>
#include <string>

#include "puzzle/explain.hpp"
#include "puzzle/language.hpp"
#include "puzzle/names.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// The guess after its label, its places listed, and a line under it pointing at them:
//   "A: 8925407  第 1、6 位\n"
//   "   ^    ^\n"
// Precondition: `places` holds a position.
// In English the places read "places 1, 6".
std::string marked_guess_text(std::size_t index, const Guess& guess, MatchMask places,
                              Language language = Language::TraditionalChinese);

// What the explanation adds to the answer: for one answer, every guess marked where the answer
// matches it; for none, the guesses of the conflict; for several, how many codes fit.
// Precondition: the explanation is one of `guesses` (as many matches as guesses, conflict
// indices among them).
std::string explanation_text(const Explanation& explanation, std::span<const Guess> guesses,
                             Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
