#pragma once
// What the guesses determine, in the words of the manual-solving screen; the command line's
// solve says the same.

#include <span>
#include <string>

#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// The outcome for `solutions` as `solve_guesses` gives them (none, one, or two when several
// fit): the unique code with the guesses, or that none or several fit. The screen sets it off
// from its prompts with a blank line of its own.
std::string solve_outcome_text(std::span<const Guess> guesses, std::span<const Code> solutions,
                               Language language = Language::TraditionalChinese);

// Its last line alone, what the guesses leave: the one code, or that none or several fit. The
// page shows it under the guesses drawn as a board.
std::string solve_verdict_text(std::span<const Code> solutions,
                               Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
