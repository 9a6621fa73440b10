#pragma once
// A puzzle's grade from the reasoning a person who counts needs: how many checks the hardest
// step of the way asks for.
//
// The way: the rules below three guesses (one guess, the counting of right places, two guesses)
// until they find nothing, then every three-guess removal the state allows at that moment as
// one round, or a split on a place where it takes fewer checks than the round's largest step,
// and a trial only when those find nothing either (or the split where it is smaller than the
// trial); repeated up to the answer.
//
// A step's size is the comparisons a person makes to check it with pencil and paper:
// - a step of one guess or of the counting: 1, a glance at what is known;
// - a two-guess step: each removed pair of the first guess against every pair the second has
//   left (a pair of A against 12 pairs of B is 12 checks);
// - a three-guess step: each removed pair against every pair the second guess has left, and
//   for each of those that agrees with it, against every pair the third has left; in whichever
//   order of the two others is shorter;
// - a trial: the sizes of the steps that lead from its supposition to the contradiction, added
//   up. A two-way choice settled by a few small steps is small; it is not hard for being a
//   trial;
// - a split on a place: the sizes of the steps of all its ways, added up.
// The hardest step's size sets the grade: a puzzle is no easier than its hardest step, and a
// person reads a long path of small steps more easily than one step of hundreds of checks.
#include <array>
#include <limits>
#include <span>

#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct ReasoningMeasure {
  int hardest_step = 0;        // checks of the largest step of the way
  int checks = 0;              // checks of all its steps, added up
  int three_guess_rounds = 0;  // rounds of three-guess removals
  int splits = 0;              // splits on a place taken instead of a round or a trial
  int trials = 0;              // trials the way needs
  friend bool operator==(const ReasoningMeasure&, const ReasoningMeasure&) = default;
};

// The grades, easiest first, each with the most checks its hardest step may need; expert has
// no bound. One table for the command line, play and the page. The bounds split 10,000 random
// puzzles 40% / 25% / 19% / 16% (the README's table): an easy puzzle needs no step beyond
// counting, one guess and small two-guess comparisons; past 100 checks a step is a page of
// pencil work. (They were 20, 80 and 160 checks before the count took neighbours into account
// and the split on a place came: the same bounds then left 5% expert.)
struct Grade {
  Difficulty difficulty = Difficulty::Easy;
  std::string_view name;   // of the command line and of JSON
  std::string_view label;  // as the statement shows it
  int most_checks = 0;
};
inline constexpr int NO_BOUND = std::numeric_limits<int>::max();
inline constexpr std::array<Grade, 4> GRADES{{
    {Difficulty::Easy, "easy", "易", 12},
    {Difficulty::Medium, "medium", "中", 60},
    {Difficulty::Hard, "hard", "難", 100},
    {Difficulty::Expert, "expert", "極難", NO_BOUND},
}};

// Measures the way up to the answer. For guesses with no or several answers it stops where
// the rules do.
// Precondition: every digit of the guesses is 0 to 9.
ReasoningMeasure measure_reasoning(std::span<const Guess> guesses);

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept;

}  // namespace safe_puzzle
