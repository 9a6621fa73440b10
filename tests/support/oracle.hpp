#pragma once
// The brute-force answer to a set of guesses: every code of seven distinct digits tested with
// the fit rule, in ascending order, the first two kept. Slow and obviously right.

#include <span>
#include <string_view>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle::testing {

// All 604,800 codes of seven distinct digits, in ascending order.
const std::vector<Code>& all_codes();

std::vector<Code> brute_force_solve(std::span<const Guess> guesses);

// Every code that fits, in ascending order.
std::vector<Code> brute_force_all(std::span<const Guess> guesses);

// The code written as seven digits, as in "0123456".
Code code_of(std::string_view text);

}  // namespace safe_puzzle::testing
