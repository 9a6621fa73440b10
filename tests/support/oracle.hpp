#pragma once
// The brute-force answer to a set of guesses: every code of seven distinct digits tested with
// the fit rule, in ascending order, the first two kept. Slow and obviously right.

#include <span>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle::testing {

// All 604,800 codes of seven distinct digits, in ascending order.
const std::vector<Code>& all_codes();

std::vector<Code> brute_force_solve(std::span<const Guess> guesses);

}  // namespace safe_puzzle::testing
