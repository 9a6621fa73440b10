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
// The grade comes from the effort of the whole way: its checks added up, and the hardest step's
// checks once more. The total is the work of the pencil; the hardest step counts twice because
// it is what a person must hold in mind at once, and a few steps of a hundred checks tire more
// than many of three. The same figure at every size: an easy puzzle of ten digits asks for the
// work of an easy one of four (there are just more small steps to make it, so easy is rarer
// the longer the code).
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
  // Whether measuring stopped at a bound of effort before the way's end, and then how many
  // candidates were still left beyond one per guess and per place (0 once solved).
  bool stopped = false;
  int left = 0;
  friend bool operator==(const ReasoningMeasure&, const ReasoningMeasure&) = default;
};

// The way's checks with its hardest step's once more (NO_BOUND at most).
int effort_of(const ReasoningMeasure& measure) noexcept;

// The grades, easiest first, each with the most effort it may take; expert has no bound.
// One table for the command line, play and the page. At seven digits and four people the
// bounds split random puzzles 28% / 27% / 25% / 20% (the README's table). An easy
// puzzle is a count and a few small comparisons (for example 38 checks and a hardest step of
// 12); past 400 the way holds pages of pencil work or a step of hundreds of checks. The bounds
// roughly triple from grade to grade, as a person's time does from one to the next.
struct Grade {
  Difficulty difficulty = Difficulty::Easy;
  std::string_view name;   // of the command line and of JSON
  std::string_view label;  // as the statement shows it
  int most_effort = 0;
};
inline constexpr int NO_BOUND = std::numeric_limits<int>::max();
inline constexpr std::array<Grade, 4> GRADES{{
    {Difficulty::Easy, "easy", "易", 50},
    {Difficulty::Medium, "medium", "中", 150},
    {Difficulty::Hard, "hard", "難", 400},
    {Difficulty::Expert, "expert", "極難", NO_BOUND},
}};

// Measures the way up to the answer, or only until its effort passes `most_effort` (then
// `stopped`): what a search for a grade needs to know of a puzzle too hard for it, at a
// fraction of the cost. For guesses with no or several answers it stops where the rules do.
// Precondition: every digit of the guesses is 0 to 9.
ReasoningMeasure measure_reasoning(std::span<const Guess> guesses, int most_effort = NO_BOUND);

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept;

}  // namespace safe_puzzle
