#pragma once
// Finding the codes that fit a set of guesses.

#include <cstddef>
#include <span>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle {

// The codes of distinct digits, as long as the guesses, that fit every guess, in ascending
// order, cut off after SOLUTION_CAP of them: empty when none fits, one entry when the answer is
// unique, two when more than one fits. Any number of guesses is accepted, and a guess may
// repeat a digit (no code then matches it at both places).
// Precondition for all three: at least one guess, all of one length 4 to 10, every digit 0 to 9.
std::vector<Code> solve_guesses(std::span<const Guess> guesses);

// Every code that fits every guess, in ascending order.
std::vector<Code> all_fitting_codes(std::span<const Guess> guesses);

// How many codes all_fitting_codes would list, without listing them.
std::size_t count_fitting_codes(std::span<const Guess> guesses);

}  // namespace safe_puzzle
