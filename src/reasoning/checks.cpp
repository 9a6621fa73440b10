// The size of a step: the comparisons a person makes to check it with pencil and paper (see
// grade.hpp), which the grade adds up and the solver weighs a split against the alternatives by.
#include <algorithm>
#include <array>
#include <bit>

#include "reasoning/deductions.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

namespace {

// The checks of `removed` against every pair `first` has left and, for each that agrees with
// it, every pair `second` has left.
int chain_checks(const Knowledge& knowledge, const PairCandidate& removed, int first, int second) {
  // fit_together of `removed` and each pair of `first`, the digits `removed` allows found once.
  std::array<DigitSet, MAX_CODE_LENGTH> allowed{};
  const std::array<PairCandidate, 1> supposed{removed};
  for (int position = 0; position < knowledge.length; ++position) {
    allowed[position] = digits_allowed(knowledge, supposed, position);
  }
  const Guess& guess = knowledge.guesses[first];
  const int seconds = count_of(knowledge.pairs[second]);
  int checks = 0;
  for (PairSet left = knowledge.pairs[first]; left != 0; left &= left - 1) {
    const MatchMask places = pairs_of(knowledge).masks[std::countr_zero(left)];
    ++checks;
    PlacesFitCheck check;
    for (int position = 0; position < knowledge.length; ++position) {
      const unsigned digit = digit_bit(guess[position]);
      check.add(allowed[position] & (has_place(places, position) ? digit : ~digit));
    }
    if (check.fits()) {
      checks += seconds;
    }
  }
  return checks;
}

int compared_checks(const Knowledge& before, const Step& step) {
  int checks = 0;
  for (const Candidate& candidate : step.removes) {
    const auto* removed = std::get_if<PairCandidate>(&candidate);
    if (removed == nullptr) {
      ++checks;
    } else if (step.rule == RuleId::TwoGuesses) {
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

}  // namespace

int trial_checks(Knowledge knowledge, const Candidate& assumed) {
  suppose(knowledge, assumed);
  int checks = 0;
  static_cast<void>(settle(knowledge, THREE_GUESSES, Counting::Used,
                           [&checks](const Knowledge& before, const Step& step) {
                             checks = add_checks(checks, step_checks(before, step));
                           }));
  return checks;
}

int add_checks(int checks, int more) { return more > NO_BOUND - checks ? NO_BOUND : checks + more; }

int step_checks(const Knowledge& before, const Step& step) {
  switch (step.rule) {
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses:
      return compared_checks(before, step);
    case RuleId::Split: {
      int checks = 0;
      for (const SplitBranch& branch : step.branches) {
        checks = add_checks(checks, branch.checks);
      }
      return std::max(checks, 1);
    }
    case RuleId::Trial:
      if (step.checks) {
        return *step.checks;
      }
      return step.assumption ? trial_checks(before, *step.assumption) : NO_BOUND;
    default:
      return 1;
  }
}

}  // namespace safe_puzzle
