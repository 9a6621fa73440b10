#pragma once
// The rules a person uses on this puzzle, easiest first, and the loop that applies them.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// One thing a person notices: `find` returns the first step of its kind in the state, or
// nothing; it never returns a step that removes nothing.
struct Rule {
  std::string_view id;
  int level = 1;
  std::optional<Step> (*find)(const Knowledge& knowledge) = nullptr;
};

// Every rule, ordered by level: the solver takes the first step found in this order.
std::span<const Rule> reasoning_rules();

inline constexpr int ONE_GUESS = 1;
inline constexpr int TWO_GUESSES = 2;
inline constexpr int THREE_GUESSES = 3;
inline constexpr int TRIAL = 4;

// The first step of the rules up to `highest_level`, in the rules' order.
std::optional<Step> next_step(const Knowledge& knowledge, int highest_level = TRIAL);

// Every three-guess step the state allows at this moment, one per guess and pair of others.
std::vector<Step> three_guess_steps(const Knowledge& knowledge);

// Rules the step's candidates out and lists in its `fixes` every pair and digit that is the
// last of its guess or place because of it.
void apply_step(Knowledge& knowledge, Step& step);

// Applies the rules up to `highest_level` until none finds a step or something is left without
// any candidate; returns where that happened.
std::optional<DeadEnd> settle(Knowledge& knowledge, int highest_level);

// A trial that may itself try cases `depth` - 1 deep; depth 1 is the rule of the list, deeper
// ones are the last resort of a state that defeats it.
std::optional<Step> find_trial(const Knowledge& knowledge, int depth);

}  // namespace safe_puzzle
