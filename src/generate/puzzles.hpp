#pragma once
// Whole puzzles whose only answer is their code.

#include <optional>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr int MAX_PUZZLE_ATTEMPTS = 100'000;
inline constexpr int MAX_GUESS_DRAWS = 1'000;

// A random code with four guesses (repeats allowed) that make it the only answer. Tries until
// it succeeds.
Puzzle generate_random_puzzle(RandomEngine& engine);

// Four different guesses that make `code` the only answer, or nothing after `max_attempts`
// attempts without success.
// Precondition: `code` holds seven distinct digits 0 to 9.
std::optional<Puzzle> find_puzzle_for_code(const Code& code, RandomEngine& engine,
                                           int max_attempts = MAX_PUZZLE_ATTEMPTS);

}  // namespace safe_puzzle
