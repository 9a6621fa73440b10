#pragma once
// `safe-puzzle random` and `safe-puzzle for-code`: puzzles made in batches, each from its own
// seed, so that any of them can be made again alone.

#include <cstdint>
#include <optional>

#include "cli/requests.hpp"
#include "console/console.hpp"
#include "generate/graded.hpp"
#include "generate/puzzles.hpp"

namespace safe_puzzle {

// Puzzle k of a batch is made by an engine seeded with first_seed + k (modulo 2^64) alone.
std::uint64_t puzzle_seed(std::uint64_t first_seed, std::uint64_t index) noexcept;

// Writes the batch's random puzzles in order; returns DONE_STATUS.
int run_random_batch(Console& console, const BatchRequest& batch, std::uint64_t first_seed);

// Writes the batch's puzzles for `code` in order; returns NOT_DONE_STATUS when the builder gave
// up on any of them after `max_attempts`. With a grade asked for, puzzle k is the first of that
// grade the builder makes with the engine seeded with first_seed + k, and each of its tries
// has `max_attempts`.
int run_for_code_batch(Console& console, const Code& code, const BatchRequest& batch,
                       std::uint64_t first_seed, int max_attempts);

}  // namespace safe_puzzle
