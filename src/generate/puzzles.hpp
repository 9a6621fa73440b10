#pragma once
// Whole puzzles whose only answer is their code.

#include <optional>

#include "generate/random.hpp"
#include "puzzle/expects.hpp"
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

// Whether drawing whole puzzles of the size at random is slow: ten digits and six people leave
// one answer once in 120,000 draws, 0.2 s a puzzle (1 s at the 95th percentile); every other
// size offered needs fewer than 11,000 draws, under 2 ms (README, "Sizes").
constexpr bool unique_draws_are_rare(Size size) noexcept {
  return size.digits == MAX_CODE_LENGTH && size.people == fewest_people(MAX_CODE_LENGTH);
}

// A random code with a guess per person, different from each other, made its only answer by
// changing one guess at a time (changed_guess), each change kept when no more codes fit than
// before: at ten digits and six people a median of 5 ms against 200 ms by drawing. Not the
// puzzles generate_random_puzzle gives, so only where no seed has named a puzzle before.
// Precondition: is_puzzle_size(size).
Puzzle walk_to_unique_puzzle(RandomEngine& engine, Size size);

// A different guess per person that together make `code` the only answer, or nothing after
// `max_attempts` attempts without success.
// Precondition: `code` is a code and is_puzzle_size({its length, people}).
std::optional<Puzzle> find_puzzle_for_code(const Code& code, int people, RandomEngine& engine,
                                           int max_attempts);

}  // namespace safe_puzzle
