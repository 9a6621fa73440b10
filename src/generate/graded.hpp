#pragma once
// Puzzles of a chosen grade: random puzzles drawn until one has it.

#include <array>
#include <optional>

#include "generate/random.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct GradedPuzzle {
  Puzzle puzzle;
  Difficulty difficulty = Difficulty::Easy;
  int draws = 0;  // the random puzzles drawn, this one included
  friend bool operator==(const GradedPuzzle&, const GradedPuzzle&) = default;
};

// A random puzzle (generate_random_puzzle's) with its grade.
// Precondition: is_puzzle_size(size).
GradedPuzzle generate_graded_puzzle(RandomEngine& engine, Size size);

// Random puzzles drawn in a row before a grade is given up on, per length of code: a bound on
// the wait of one to two seconds, as making and grading one puzzle takes well under a
// millisecond at four, five and seven digits, about 1.5 at six (unique sets are rarest there),
// two or three at eight, about 40 at nine and about 150 at ten. At seven digits and four
// people every grade holds at least 5% of random puzzles (a test keeps it so), so more than
// 500 of the 2,000 draws happen less than once in 10^11 (0.95^500); other sizes have grades
// that are rare or empty (README, "Sizes"), and those are reported as not found.
inline constexpr std::array<int, MAX_CODE_LENGTH + 1> GRADE_DRAW_LIMITS{
    0, 0, 0, 0, 2'000, 2'000, 1'000, 2'000, 500, 60, 15};

// Precondition: is_code_length(digits).
constexpr int grade_draw_limit(int digits) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  return GRADE_DRAW_LIMITS[static_cast<std::size_t>(digits)];
}

// Whether a front end offers the grade at the length: where 2,000 random puzzles of the
// length's usual size had enough of it that grade_draw_limit draws miss it less than once in
// 1,000 ((1 - share)^limit, README "Grades for every size"): four digits only easy, five
// easy and medium, six medium and hard, seven and eight all, nine and ten expert.
// A grade not offered can still be asked for, and may be found.
// Precondition: is_code_length(digits).
constexpr bool grade_offered(int digits, Difficulty difficulty) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  constexpr std::array<std::array<bool, 4>, MAX_CODE_LENGTH + 1> OFFERED{{
      {},
      {},
      {},
      {},
      {true, false, false, false},
      {true, true, false, false},
      {false, true, true, false},
      {true, true, true, true},
      {true, true, true, true},
      {false, false, false, true},
      {false, false, false, true},
  }};
  return OFFERED[static_cast<std::size_t>(digits)][static_cast<std::size_t>(difficulty)];
}

// The first random puzzle of `difficulty` the engine draws, or nothing when
// grade_draw_limit(size.digits) draws had none.
// Precondition: is_puzzle_size(size).
std::optional<GradedPuzzle> generate_puzzle_of(RandomEngine& engine, Size size,
                                               Difficulty difficulty);

// The random puzzle of a seed and size with its grade, or the first of `difficulty` an engine
// seeded with it draws (nothing when grade_draw_limit draws have none). Every front end turns a
// seed into a puzzle this way, so a seed and size name the same puzzle everywhere.
// Precondition: is_puzzle_size(size).
std::optional<GradedPuzzle> random_puzzle_of_seed(std::uint64_t seed, Size size,
                                                  std::optional<Difficulty> difficulty);

}  // namespace safe_puzzle
