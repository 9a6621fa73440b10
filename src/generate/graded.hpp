#pragma once
// Puzzles of a chosen grade: the seed's random puzzle (at ten digits and six people a puzzle
// walked to one answer), built toward the grade when it has another.

#include <array>
#include <optional>
#include <vector>

#include "generate/random.hpp"
#include "generate/toward_grade.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// A random puzzle (generate_random_puzzle's) with its grade.
// Precondition: is_puzzle_size(size).
GradedPuzzle generate_graded_puzzle(RandomEngine& engine, Size size);

// The puzzles a search for a grade grades before it gives up, per length of code: a bound on
// the wait of one to four seconds where a grade is missing, as grading one puzzle of the search
// takes about 0.01 ms at four digits, 0.05 at seven, 0.2 at eight and 0.5 to 1 at nine and ten
// (bench/grade_search.cpp). A grade a length offers is reached long before: the most any of 100
// seeds took was 10/6 medium's, 1.3 s (README, "Grades for every size").
inline constexpr std::array<int, MAX_CODE_LENGTH + 1> GRADE_SEARCH_LIMITS{
    0, 0, 0, 0, 20'000, 20'000, 20'000, 20'000, 10'000, 5'000, 5'000};

// Precondition: is_code_length(digits).
constexpr int grade_search_limit(int digits) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  return GRADE_SEARCH_LIMITS[static_cast<std::size_t>(digits)];
}

// Whether a length has the grade: whether a search for it at the length's usual size (and its
// fewest people) found one for every seed tried, measured (README, "Grades for every size").
// A grade not offered is refused by every front end, naming those that are.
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
      {true, true, true, true},
      {false, true, true, true},
  }};
  return OFFERED[static_cast<std::size_t>(digits)][static_cast<std::size_t>(difficulty)];
}

// The grades grade_offered gives the length, easiest first.
// Precondition: is_code_length(digits).
std::vector<Difficulty> offered_grades(int digits);

// Whether the size lacks the grade as measured: grade_offered says no and the size has its
// length's usual or fewest people, where it was measured. At other people a grade is looked for.
// Precondition: is_puzzle_size(size).
constexpr bool lacks_grade(Size size, Difficulty difficulty) noexcept {
  SAFE_PUZZLE_EXPECTS(is_puzzle_size(size));
  const bool measured =
      size.people == default_people(size.digits) || size.people == fewest_people(size.digits);
  return measured && !grade_offered(size.digits, difficulty);
}

// The engine's random puzzle when it has `difficulty`, else one built toward it from there
// (build_toward_grade, starting again from the engine's next random puzzle when stuck);
// nothing when grade_search_limit puzzles graded had none. Where unique draws are rare (ten
// digits, six people) the puzzles it starts from are walked to one answer instead of drawn.
// Precondition: is_puzzle_size(size).
std::optional<GradedPuzzle> generate_puzzle_of(RandomEngine& engine, Size size,
                                               Difficulty difficulty);

// The random puzzle of a seed and size with its grade, or the puzzle of `difficulty` an engine
// seeded with it builds. Every front end turns a seed into a puzzle this way, so a seed, size
// and grade name the same puzzle everywhere.
// Precondition: is_puzzle_size(size).
std::optional<GradedPuzzle> random_puzzle_of_seed(std::uint64_t seed, Size size,
                                                  std::optional<Difficulty> difficulty);

}  // namespace safe_puzzle
