#pragma once
// Whole puzzles whose only answer is their code.

#include <optional>

#include "generate/random.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr int MAX_PUZZLE_ATTEMPTS = 100'000;

// The attempts a builder makes for a code of `digits` digits: MAX_PUZZLE_ATTEMPTS, but ten
// times as many at ten digits, where six people leave one answer only about once in 120,000
// draws (README, "Sizes"); a draw there is cheap, so that is still about two seconds.
constexpr int puzzle_attempt_limit(int digits) noexcept {
  return digits == MAX_CODE_LENGTH ? 10 * MAX_PUZZLE_ATTEMPTS : MAX_PUZZLE_ATTEMPTS;
}
inline constexpr std::size_t MAX_GUESS_DRAWS = 1'000;

// A random code of the size's digits with a guess per person (repeats allowed) that make it
// the only answer. Tries until it succeeds: every size that is_puzzle_size allows gives one
// often enough.
// Precondition: is_puzzle_size(size).
Puzzle generate_random_puzzle(RandomEngine& engine, Size size);

// A different guess per person that together make `code` the only answer, or nothing after
// `max_attempts` attempts without success.
// Precondition: `code` is a code and is_puzzle_size({its length, people}).
std::optional<Puzzle> find_puzzle_for_code(const Code& code, int people, RandomEngine& engine,
                                           int max_attempts);

}  // namespace safe_puzzle
