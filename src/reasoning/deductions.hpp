#pragma once
// The rules a person uses on this puzzle, easiest first, and the loop that applies them.
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

// The finders of the rule table, each the first step of its rule in the state, or nothing.
std::optional<Step> find_repeated_digit(const Knowledge& knowledge);
std::optional<Step> find_digit_taken(const Knowledge& knowledge);
std::optional<Step> find_digit_ruled_out(const Knowledge& knowledge);
std::optional<Step> find_known_digit(const Knowledge& knowledge);
std::optional<Step> find_right_in_every_case(const Knowledge& knowledge);
std::optional<Step> find_wrong_in_every_case(const Knowledge& knowledge);
std::optional<Step> find_counting(const Knowledge& knowledge);
std::optional<Step> find_two_guesses(const Knowledge& knowledge);
std::optional<Step> find_three_guesses(const Knowledge& knowledge);
std::optional<Step> find_split(const Knowledge& knowledge);
std::optional<Step> find_trial_of_depth_one(const Knowledge& knowledge);

// The checks a person makes to verify the step, found in `before` (see grade.hpp): 1 for a step
// of one guess or a count, the comparisons of a step of two or three guesses, the checks of the
// branches of a split and of the way from a trial's supposition to its contradiction.
int step_checks(const Knowledge& before, const Step& step);
// The checks of following a supposition with the rules up to three guesses until they stop.
int trial_checks(Knowledge knowledge, const Candidate& assumed);
// Checks added up, NO_BOUND at most.
int add_checks(int checks, int more);

// The count of right places in the state: the tally a counting step states.
Tally count_right_places(const Knowledge& knowledge);

// Which rules a search uses: all of them, or all but the counting, as the rules' fixtures
// settle a state before the rule they show.
enum class Counting : bool { Used, LeftOut };

// The first step of the rules up to `highest_level`, in the rules' order.
std::optional<Step> next_step(const Knowledge& knowledge, int highest_level = TRIAL,
                              Counting counting = Counting::Used);

// Applies the consequences (see RuleRow) of what was just ruled out until none is left or
// something is left without any candidate, and appends them to `step.then`.
void fold_consequences(Knowledge& knowledge, Step& step);

// Every three-guess step the state allows at this moment, one per guess and pair of others.
std::vector<Step> three_guess_steps(const Knowledge& knowledge);

// Rules the step's candidates out and lists in its `fixes` every pair and digit that is the
// last of its guess or place because of it.
void apply_step(Knowledge& knowledge, Step& step);

// Told of each step a settling takes, once applied, with the state before it; it may keep the
// step (move it away).
using StepSeen = std::function<void(const Knowledge& before, Step& step)>;
// Asked after each step a settling takes whether to stop there, before looking for the next.
using StopWhen = std::function<bool()>;

// Applies the rules up to `highest_level` until none finds a step or something is left without
// any candidate; returns where that happened. The one settle loop: the solver's trials, the
// grade and the tests' fixtures all settle through it, telling `seen` of each step.
// `stop`, when given, ends it early (with nothing returned) as soon as it says so.
std::optional<DeadEnd> settle(Knowledge& knowledge, int highest_level,
                              Counting counting = Counting::Used, const StepSeen& seen = {},
                              const StopWhen& stop = {});

// The path's next step from this state, applied to it with its consequences folded in: the
// easiest rule's step, or, where even a trial finds nothing, a trial inside a trial. Nothing
// once the state is solved or left without a candidate somewhere.
std::optional<Step> take_path_step(Knowledge& knowledge);

// A trial that may itself try cases `depth` - 1 deep; depth 1 is the rule of the list, deeper
// ones are the last resort of a state that defeats it.
std::optional<Step> find_trial(const Knowledge& knowledge, int depth);

}  // namespace safe_puzzle
