#pragma once
// `safe-puzzle bank`: a bank of distinct puzzles for testing reasoning, one item a line of
// JSON, each made again from its seed, with a held-out split on request.

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/requests.hpp"
#include "console/console.hpp"

namespace safe_puzzle {

// Tries at one item before the bank gives up on finding a puzzle not yet in it: so many
// repeats in a row mean that the size has hardly any puzzles left that the bank lacks.
inline constexpr std::uint32_t BANK_ITEM_ATTEMPTS = 200;

// The grades of items 0, 1, ... repeat this cycle, in which each grade of the mix comes as
// often as its share, spread out (the grade furthest behind its share comes next). Empty for
// an empty mix.
std::vector<Difficulty> grade_cycle(const std::vector<GradeShare>& mix);

// Writes the bank on the console and its held-out split, if asked for, to its file. Returns
// DONE_STATUS, or NOT_DONE_STATUS when a grade was not found in its draws or the size had too
// few distinct puzzles (a report on standard error says which; the items before are written).
int run_bank(Console& console, const BankRequest& request, std::uint64_t bank_seed);

}  // namespace safe_puzzle
