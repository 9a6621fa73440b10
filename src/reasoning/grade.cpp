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
                               return left.most_checks < right.most_checks;
                             }));

const Grade& grade_of(Difficulty difficulty) noexcept {
  for (const Grade& grade : GRADES) {
    if (grade.difficulty == difficulty) {
      return grade;
    }
  }
  return GRADES.back();
}

// The checks of `removed` against every pair `first` has left and, for each that agrees with
// it, every pair `second` has left.
int chain_checks(const Knowledge& knowledge, const PairCandidate& removed, int first, int second) {
  int checks = 0;
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (!has_pair(knowledge.pairs[first], index)) {
      continue;
    }
    ++checks;
    const std::array<PairCandidate, 2> chosen{
        removed, PairCandidate{first, pairs_of(knowledge).masks[index]}};
    if (fit_together(knowledge, chosen)) {
      checks += count_of(knowledge.pairs[second]);
    }
  }
  return checks;
}

// The size of a step found in `before` (see grade.hpp); a trial's is measured apart.
int checks_of(const Knowledge& before, const Step& step) {
  if (step.level < TWO_GUESSES) {
    return 1;
  }
  int checks = 0;
  for (const Candidate& candidate : step.removes) {
    const auto* removed = std::get_if<PairCandidate>(&candidate);
    if (removed == nullptr) {
      ++checks;
    } else if (step.level == TWO_GUESSES) {
      checks += count_of(before.pairs[step.guesses[1]]);
    } else {
      const int first = step.guesses[1];
      const int second = step.guesses[2];
      checks += std::min(chain_checks(before, *removed, first, second),
                         chain_checks(before, *removed, second, first));
    }
  }
  return checks;
}

void count_step(ReasoningMeasure& measure, int checks) {
  measure.checks = checks > NO_BOUND - measure.checks ? NO_BOUND : measure.checks + checks;
  measure.hardest_step = std::max(measure.hardest_step, checks);
}

// Applies the rules up to `highest_level` as the solver does, each step counted; where
// something is left with no candidate, if anywhere.
std::optional<DeadEnd> settle_counted(Knowledge& knowledge, int highest_level,
                                      ReasoningMeasure& measure) {
  return settle(knowledge, highest_level, Counting::Used,
                [&measure](const Knowledge& before, const Step& step) {
                  count_step(measure, checks_of(before, step));
                });
}

// The checks of the way from a trial's supposition to its contradiction.
int trial_checks(Knowledge knowledge, const Candidate& assumed) {
  suppose(knowledge, assumed);
  ReasoningMeasure inner;
  static_cast<void>(settle_counted(knowledge, THREE_GUESSES, inner));
  return inner.checks;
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

ReasoningMeasure measure_reasoning(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  Knowledge knowledge = initial_knowledge(guesses);
  ReasoningMeasure measure;
  for (;;) {
    if (settle_counted(knowledge, TWO_GUESSES, measure) || is_solved(knowledge)) {
      return measure;
    }
    std::vector<Step> round = three_guess_steps(knowledge);
    if (!round.empty()) {
      // All against the state the round starts from: the round's steps are seen at once.
      const Knowledge before = knowledge;
      for (Step& step : round) {
        count_step(measure, checks_of(before, step));
        apply_step(knowledge, step);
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
    count_step(measure, trial_checks(knowledge, *trial->assumption));
    apply_step(knowledge, *trial);
  }
}

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept {
  for (const Grade& grade : GRADES) {
    if (measure.hardest_step <= grade.most_checks) {
      return grade.difficulty;
    }
  }
  return GRADES.back().difficulty;
}

}  // namespace safe_puzzle
