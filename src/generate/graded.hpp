#pragma once
// Puzzles of a chosen grade: random puzzles drawn until one has it.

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
GradedPuzzle generate_graded_puzzle(RandomEngine& engine);

// The first random puzzle of `difficulty` the engine draws. No bound on the draws, as with
// generate_random_puzzle itself: every grade holds at least 5% of random puzzles (a test
// keeps it so), so the draws follow a geometric law with a mean of at most 20, and more than
// 500 draws happen less than once in 10^11 (0.95^500).
GradedPuzzle generate_puzzle_of(RandomEngine& engine, Difficulty difficulty);

}  // namespace safe_puzzle
