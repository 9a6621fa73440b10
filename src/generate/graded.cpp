#include "generate/graded.hpp"

#include "generate/puzzles.hpp"

namespace safe_puzzle {

GradedPuzzle generate_graded_puzzle(RandomEngine& engine) {
  GradedPuzzle graded;
  graded.puzzle = generate_random_puzzle(engine);
  graded.difficulty = grade_puzzle(graded.puzzle);
  graded.draws = 1;
  return graded;
}

GradedPuzzle generate_puzzle_of(RandomEngine& engine, Difficulty difficulty) {
  for (int draws = 1;; ++draws) {
    GradedPuzzle graded = generate_graded_puzzle(engine);
    if (graded.difficulty == difficulty) {
      graded.draws = draws;
      return graded;
    }
  }
}

}  // namespace safe_puzzle
