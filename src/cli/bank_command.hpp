#pragma once
// `safe-puzzle bank`: a bank of distinct puzzles for testing reasoning, one item a line of
// JSON, each made again from its seed, with a held-out split on request.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "cli/requests.hpp"
#include "console/console.hpp"

namespace safe_puzzle {

// Tries at one item before the bank gives up on finding a puzzle not yet in it: so many
// repeats in a row mean that the size has hardly any puzzles left that the bank lacks.
inline constexpr std::uint32_t BANK_ITEM_ATTEMPTS = 200;

// How a run of distinct items ended, and at which item (from 0) it stopped short.
enum class ItemsEnd { Done, GradeMissing, TooFewPuzzles };
struct ItemsOutcome {
  ItemsEnd end = ItemsEnd::Done;
  std::uint64_t index = 0;
};

// Try `attempt` at item `index`: the puzzle's key, a line feed and the item's line; empty when
// the draws had no puzzle of the item's grade. Called on several threads at once.
using ItemDraw = std::function<std::string(std::uint64_t index, std::uint32_t attempt)>;

// Hands `write` the lines of items 0 to count-1 in order on the calling thread, each the first
// try at it whose key is not yet in `seen` (which takes it). First tries are made on up to
// `jobs` threads, the others in order on the calling thread, so the items are the same with
// any `jobs`. Stops at an item that has no puzzle of its grade, or that BANK_ITEM_ATTEMPTS
// tries in a row find only in `seen`.
// Precondition: 1 <= jobs <= MAX_JOBS.
ItemsOutcome write_distinct_items(
    std::uint64_t count, unsigned jobs, const ItemDraw& draw, std::unordered_set<std::string>& seen,
    const std::function<void(std::uint64_t, std::string_view)>& write);

// The grades of items 0, 1, ... repeat this cycle, in which each grade of the mix comes as
// often as its share, spread out (the grade furthest behind its share comes next). Empty for
// an empty mix.
std::vector<Difficulty> grade_cycle(const std::vector<GradeShare>& mix);

// Writes the bank on the console and its held-out split, if asked for, to its file. Returns
// DONE_STATUS, or NOT_DONE_STATUS when a grade was not found in its draws or the size had too
// few distinct puzzles (a report on standard error says which; the items before are written).
int run_bank(Console& console, const BankRequest& request, std::uint64_t bank_seed);

}  // namespace safe_puzzle
