// The solver loop: always the easiest step there is, starting again from the easiest after
// every step, until one pair is left for every guess and one digit for every place.
#include "puzzle/expects.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/refutations.hpp"
#include "reasoning/trial_chain.hpp"

namespace safe_puzzle {

namespace {

// The rule list's trial follows one supposition; when that finds nothing, suppositions inside
// suppositions. That always ends: a supposition decides a guess's pair or a place's digit, so
// with one level for each guess and place still open, any false candidate is followed until
// everything is decided, and a state with everything decided that the rules leave alone fits
// the guesses. Each level multiplies the cost, but no path has needed one, nor a supposed
// digit: single suppositions of a pair sufficed on 10,000 random puzzles and on 165,000 other
// guess sets with one answer (four to ten guesses, repeated digits, few digits, near-copies;
// 400,000 sets of two or three guesses had none with one answer), and on 500,000 more bred
// towards trials that try most pairs in vain. Supposing a digit finishes what pairs cannot:
// with every pair decided, places that share too few digits. The Trial tests reach both.
std::optional<Step> next_step_or_deeper_trial(const Knowledge& knowledge) {
  std::optional<Step> step = next_step(knowledge);
  const int deepest = static_cast<int>(knowledge.guesses.size()) + knowledge.length + 1;
  for (int depth = 2; !step && depth <= deepest; ++depth) {
    step = find_trial(knowledge, depth);
  }
  return step;
}

}  // namespace

std::optional<Step> take_path_step(Knowledge& knowledge) {
  if (is_solved(knowledge) || find_dead_end(knowledge)) {
    return std::nullopt;
  }
  std::optional<Step> step = next_step_or_deeper_trial(knowledge);
  if (!step) {
    return std::nullopt;
  }
  const Knowledge before = knowledge;
  apply_step(knowledge, *step);
  // What a trial's removal leads to is the next step's.
  if (step->rule != RuleId::Trial) {
    fold_consequences(knowledge, *step);
  }
  // A trial shows only the steps its contradiction rests on; its checks, which the grade and
  // the choice between rules weigh, stay those of the whole chain (kept in the step).
  cut_trial_chain(before, *step);
  // Only steps that are shown get their reasons: the grade and the trials' searches never
  // show theirs.
  give_reasons(before, *step);
  return step;
}

std::optional<ReasoningPath> reason_out(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  const std::vector<Code> answers = solve_guesses(guesses);
  if (answers.size() != 1) {
    return std::nullopt;
  }
  ReasoningPath path;
  path.answer = answers.front();
  Knowledge knowledge = initial_knowledge(guesses);
  while (!is_solved(knowledge)) {
    // Sound rules never leave a guess without a pair or a place without a digit when a code
    // fits; past such a state only a search without end would go on.
    SAFE_PUZZLE_EXPECTS(!find_dead_end(knowledge).has_value());
    std::optional<Step> step = take_path_step(knowledge);
    SAFE_PUZZLE_EXPECTS(step.has_value());
    if (!step) {
      return std::nullopt;
    }
    path.steps.push_back(std::move(*step));
  }
  path.difficulty = difficulty_of(measure_reasoning(guesses));
  return path;
}

std::optional<Difficulty> grade_guesses(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  if (solve_guesses(guesses).size() != 1) {
    return std::nullopt;
  }
  return difficulty_of(measure_reasoning(guesses));
}

Difficulty grade_puzzle(const Puzzle& puzzle) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(puzzle.guesses));
  SAFE_PUZZLE_EXPECTS(is_only_answer(puzzle.code, puzzle.guesses));
  return difficulty_of(measure_reasoning(puzzle.guesses));
}

}  // namespace safe_puzzle
