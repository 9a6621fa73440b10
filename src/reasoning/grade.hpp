#pragma once
// A puzzle's grade from the reasoning it needs. Three-guess reasoning is what sets puzzles
// apart: one guess alone never starts a puzzle and two guesses alone finish almost none, so
// the grade counts rounds of it. A round: run the one- and two-guess rules until they find
// nothing, then take every removal the three-guess rule allows at that moment. As every rule
// only ever removes more from less, the rounds do not depend on the rules' order.
#include <span>

#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct ReasoningMeasure {
  int three_guess_rounds = 0;
  bool needs_trial = false;  // the rules up to three guesses stop short of the answer
  friend bool operator==(const ReasoningMeasure&, const ReasoningMeasure&) = default;
};

// The most rounds of each grade below expert; more rounds, or a trial, make a puzzle expert.
inline constexpr int EASY_MOST_ROUNDS = 1;
inline constexpr int MEDIUM_MOST_ROUNDS = 2;
inline constexpr int HARD_MOST_ROUNDS = 3;

// Counts the rounds up to the answer. For guesses with no or several answers it stops where
// the rules do, with needs_trial set.
// Precondition: every digit of the guesses is 0 to 9.
ReasoningMeasure measure_reasoning(std::span<const Guess> guesses);

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept;

}  // namespace safe_puzzle
