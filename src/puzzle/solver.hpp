#pragma once
// Finding the codes that fit a set of guesses.

#include <span>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle {

// The codes of seven distinct digits that fit every guess, in ascending order, cut off after
// SOLUTION_CAP of them: empty when none fits, one entry when the answer is unique, two when
// more than one fits. Any number of guesses is accepted, none included.
std::vector<Code> solve_guesses(std::span<const Guess> guesses);

// Whether `code` is the one and only code that fits the guesses, the same answer as
// "solve_guesses returns exactly {code}", found faster: it stops at the first other code.
bool is_only_answer(const Code& code, std::span<const Guess> guesses);

// The same for a code known to fit every guess, as a drawn code fits its own guesses.
bool is_only_fitting_answer(const Code& code, std::span<const Guess> guesses);

}  // namespace safe_puzzle
