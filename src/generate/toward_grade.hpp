#pragma once
// Puzzles built toward a grade: a puzzle's guesses changed one at a time, its code kept as the
// only answer, until the effort of its way falls within the grade's bounds.

#include <functional>
#include <optional>

#include "generate/random.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct GradedPuzzle {
  Puzzle puzzle;
  Difficulty difficulty = Difficulty::Easy;
  int draws = 0;  // the puzzles graded on the way, this one included
  friend bool operator==(const GradedPuzzle&, const GradedPuzzle&) = default;
};

// Where a search starts again when it is stuck: another puzzle of the same kind, or nothing
// when none can be made.
using FreshPuzzle = std::function<std::optional<Puzzle>()>;

// `start` itself when it has the grade; else the first puzzle of the grade that changing one
// guess at a time reaches (each change kept when it brings the effort no further from the
// grade's bounds, starting again from `fresh` after a long run without progress), or nothing
// once `most_graded` puzzles were graded without one. Every draw comes from `engine`, so one
// engine state gives one puzzle. The guesses of a changed puzzle differ from each other.
// Precondition: `start`'s code is its only answer; most_graded >= 1.
std::optional<GradedPuzzle> build_toward_grade(const Puzzle& start, Difficulty difficulty,
                                               RandomEngine& engine, const FreshPuzzle& fresh,
                                               int most_graded);

}  // namespace safe_puzzle
