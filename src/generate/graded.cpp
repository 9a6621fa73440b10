#include "generate/graded.hpp"

#include "generate/puzzles.hpp"

namespace safe_puzzle {

GradedPuzzle generate_graded_puzzle(RandomEngine& engine, Size size) {
  GradedPuzzle graded;
  graded.puzzle = generate_random_puzzle(engine, size);
  graded.difficulty = grade_puzzle(graded.puzzle);
  graded.draws = 1;
  return graded;
}

std::optional<GradedPuzzle> generate_puzzle_of(RandomEngine& engine, Size size,
                                               Difficulty difficulty) {
  const Puzzle start = generate_random_puzzle(engine, size);
  return build_toward_grade(
      start, difficulty, engine,
      [&engine, size] { return std::optional<Puzzle>{generate_random_puzzle(engine, size)}; },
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
