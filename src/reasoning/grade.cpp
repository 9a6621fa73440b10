#include "reasoning/grade.hpp"

#include <algorithm>

#include "puzzle/expects.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

namespace {

static_assert(std::is_sorted(GRADES.begin(), GRADES.end(),
                             [](const Grade& left, const Grade& right) {
                               return left.most_effort < right.most_effort;
                             }));

const Grade& grade_of(Difficulty difficulty) noexcept {
  for (const Grade& grade : GRADES) {
    if (grade.difficulty == difficulty) {
      return grade;
    }
  }
  return GRADES.back();
}

void count_step(ReasoningMeasure& measure, int checks) {
  measure.checks = add_checks(measure.checks, checks);
  measure.hardest_step = std::max(measure.hardest_step, checks);
}

// Candidates beyond the one each guess and place keeps at the end.
int candidates_left(const Knowledge& knowledge) {
  int left = 0;
  for (const PairSet pairs : knowledge.pairs) {
    left += count_of(pairs) - 1;
  }
  for (int position = 0; position < knowledge.length; ++position) {
    left += count_of(knowledge.digits[static_cast<std::size_t>(position)]) - 1;
  }
  return left;
}

// Applies the rules up to `highest_level` as the solver does, each step counted, until they stop
// or the effort passes `most_effort`; where something is left with no candidate, if anywhere.
std::optional<DeadEnd> settle_counted(Knowledge& knowledge, int highest_level,
                                      ReasoningMeasure& measure, int most_effort) {
  return settle(
      knowledge, highest_level, Counting::Used,
      [&measure](const Knowledge& before, const Step& step) {
        count_step(measure, step_checks(before, step));
      },
      [&measure, most_effort] { return effort_of(measure) > most_effort; });
}

}  // namespace

std::string_view difficulty_name(Difficulty difficulty) noexcept {
  return grade_of(difficulty).name;
}

std::string_view difficulty_label(Difficulty difficulty) noexcept {
  return grade_of(difficulty).label;
}

std::optional<Difficulty> parse_difficulty(std::string_view name) noexcept {
  for (const Grade& grade : GRADES) {
    if (grade.name == name) {
      return grade.difficulty;
    }
  }
  return std::nullopt;
}

int effort_of(const ReasoningMeasure& measure) noexcept {
  return add_checks(measure.checks, measure.hardest_step);
}

ReasoningMeasure measure_reasoning(std::span<const Guess> guesses, int most_effort) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  Knowledge knowledge = initial_knowledge(guesses);
  ReasoningMeasure measure;
  const auto stop_here = [&] {
    measure.stopped = true;
    measure.left = candidates_left(knowledge);
    return measure;
  };
  for (;;) {
    const std::optional<DeadEnd> dead_end =
        settle_counted(knowledge, TWO_GUESSES, measure, most_effort);
    if (effort_of(measure) > most_effort && !is_solved(knowledge)) {
      return stop_here();
    }
    if (dead_end || is_solved(knowledge)) {
      return measure;
    }
    // A split is taken where it is smaller than the round of three-guess steps, or than the
    // trial when there is no round.
    std::optional<Step> split = find_split(knowledge);
    const int split_checks = split ? step_checks(knowledge, *split) : NO_BOUND;
    std::vector<Step> round = three_guess_steps(knowledge);
    // All against the state the round starts from: the round's steps are seen at once.
    const Knowledge before = knowledge;
    int round_checks = 0;
    std::vector<int> checks;
    for (const Step& step : round) {
      checks.push_back(step_checks(before, step));
      round_checks = std::max(round_checks, checks.back());
    }
    if (split && (round.empty() || split_checks < round_checks)) {
      std::optional<Step> trial = round.empty() ? find_trial(knowledge, 1) : std::nullopt;
      const int trial_size = trial ? step_checks(knowledge, *trial) : NO_BOUND;
      if (!trial || split_checks <= trial_size) {
        count_step(measure, split_checks);
        ++measure.splits;
        apply_step(knowledge, *split);
        continue;
      }
    }
    if (!round.empty()) {
      for (std::size_t index = 0; index < round.size(); ++index) {
        count_step(measure, checks[index]);
        apply_step(knowledge, round[index]);
        if (effort_of(measure) > most_effort) {
          break;  // the loop's next settling stops at once
        }
      }
      ++measure.three_guess_rounds;
      continue;
    }
    std::optional<Step> trial = find_trial(knowledge, 1);
    ++measure.trials;
    if (!trial) {
      // Suppositions inside suppositions: beyond any bound a person checks.
      count_step(measure, NO_BOUND);
      return measure;
    }
    count_step(measure, step_checks(knowledge, *trial));
    apply_step(knowledge, *trial);
  }
}

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept {
  for (const Grade& grade : GRADES) {
    if (effort_of(measure) <= grade.most_effort) {
      return grade.difficulty;
    }
  }
  return GRADES.back().difficulty;
}

}  // namespace safe_puzzle
