/*
 * Takes a first puzzle from the engine and either grades it as it stands or starts a search for
 * the wanted grade from it. Start, search and restarts share one engine, so the order of their
 * draws decides which puzzle a seed gives. Only the search can end with nothing.
 */
#include "generate/graded.hpp"

#include "generate/puzzles.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {

std::vector<Difficulty> offered_grades(int digits) {
  std::vector<Difficulty> offered;
  // The result keeps the order of GRADES, so easiest first rests on that table.
  for (const Grade& grade : GRADES) {
    if (grade_offered(digits, grade.difficulty)) {
      offered.push_back(grade.difficulty);
    }
  }
  return offered;
}

GradedPuzzle generate_graded_puzzle(RandomEngine& engine, Size size) {
  GradedPuzzle graded;
  graded.puzzle = generate_random_puzzle(engine, size);
  graded.difficulty = grade_puzzle(graded.puzzle);
  graded.draws = 1;
  return graded;
}

std::optional<GradedPuzzle> generate_puzzle_of(RandomEngine& engine, Size size,
                                               Difficulty difficulty) {
  // Where drawing is slow the walk starts, and starts again, from a puzzle walked to one answer.
  const auto fresh = [&engine, size] {
    return unique_draws_are_rare(size) ? walk_to_unique_puzzle(engine, size)
                                       : generate_random_puzzle(engine, size);
  };
  // Drawn before the search, so a restart through fresh continues from the advanced engine.
  const Puzzle start = fresh();
  return build_toward_grade(
      start, difficulty, engine, [&fresh] { return std::optional<Puzzle>{fresh()}; },
      grade_search_limit(size.digits));
}

std::optional<GradedPuzzle> random_puzzle_of_seed(std::uint64_t seed, Size size,
                                                  std::optional<Difficulty> difficulty) {
  RandomEngine engine = seeded_engine(seed);
  if (difficulty) {
    return generate_puzzle_of(engine, size, *difficulty);
  }
  return generate_graded_puzzle(engine, size);
}

}  // namespace safe_puzzle
