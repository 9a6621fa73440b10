#pragma once
// `safe-puzzle solve`: the codes that fit guesses given as arguments.

#include "cli/requests.hpp"
#include "console/console.hpp"

namespace safe_puzzle {

// Writes what the guesses determine; returns DONE_STATUS when exactly one code fits.
int run_solve(Console& console, const SolveRequest& request);

}  // namespace safe_puzzle
