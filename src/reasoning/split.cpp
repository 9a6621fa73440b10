// A split on a place: a place left two or three digits is tried with each, and each way is
// followed with the rules up to two guesses until they stop. A way that ends in a contradiction
// is not the code's; whatever every other way rules out is false whichever digit the place
// holds. 4537216 1568427 2789561 6238940 at --difficulty easy (seed 5): once the rules up to two
// guesses stop, place 2 is 5 or 6; each way is followed to its end, and what both rule out goes.
#include <algorithm>
#include <array>

#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

namespace {

constexpr int MOST_DIGITS_SPLIT = 3;

// The candidates `state` still has that `after` no longer has, pairs first.
std::vector<Candidate> ruled_out_between(const Knowledge& state, const Knowledge& after) {
  std::vector<Candidate> removed;
  for (std::size_t guess = 0; guess < state.pairs.size(); ++guess) {
    for (int index = 0; index < pairs_of(state).count; ++index) {
      if (has_pair(state.pairs[guess], index) && !has_pair(after.pairs[guess], index)) {
        removed.emplace_back(PairCandidate{static_cast<int>(guess), pairs_of(state).masks[index]});
      }
    }
  }
  for (int position = 0; position < state.length; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(state.digits[position], digit) && !has_digit(after.digits[position], digit)) {
        removed.emplace_back(DigitCandidate{position, digit});
      }
    }
  }
  return removed;
}

// The split on `position`, whether or not it rules anything out.
Step split_on(const Knowledge& knowledge, int position) {
  Step step;
  step.rule = RuleId::Split;
  step.level = rule_row(RuleId::Split).level;
  std::optional<Knowledge> common;  // what every way that stands leaves, as one state
  std::vector<Candidate> dead;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    if (!has_digit(knowledge.digits[position], digit)) {
      continue;
    }
    step.premises.push_back(DigitCandidate{position, digit});
    SplitBranch branch;
    branch.digit = digit;
    Knowledge way = knowledge;
    suppose(way, DigitCandidate{position, digit});
    branch.dead_end =
        settle(way, TWO_GUESSES, Counting::Used, [&branch](const Knowledge& before, Step& taken) {
          branch.checks = add_checks(branch.checks, step_checks(before, taken));
          branch.steps.push_back(std::move(taken));
        });
    if (branch.dead_end) {
      dead.emplace_back(DigitCandidate{position, digit});
    } else if (!common) {
      common = way;
    } else {
      for (std::size_t guess = 0; guess < way.pairs.size(); ++guess) {
        common->pairs[guess] = static_cast<PairSet>(common->pairs[guess] | way.pairs[guess]);
      }
      for (int place = 0; place < way.length; ++place) {
        common->digits[place] = static_cast<DigitSet>(common->digits[place] | way.digits[place]);
      }
    }
    step.branches.push_back(std::move(branch));
  }
  step.removes = common ? ruled_out_between(knowledge, *common) : dead;
  return step;
}

}  // namespace

// Places with fewest digits first, from the left: the one a person would try first.
std::optional<Step> find_split(const Knowledge& knowledge) {
  std::array<int, MAX_CODE_LENGTH> places{};
  for (int position = 0; position < knowledge.length; ++position) {
    places[position] = position;
  }
  const auto end = places.begin() + knowledge.length;
  std::stable_sort(places.begin(), end, [&knowledge](int left, int right) {
    return count_of(knowledge.digits[left]) < count_of(knowledge.digits[right]);
  });
  for (auto place = places.begin(); place != end; ++place) {
    const int digits = count_of(knowledge.digits[*place]);
    if (digits < 2) {
      continue;
    }
    if (digits > MOST_DIGITS_SPLIT) {
      break;
    }
    Step step = split_on(knowledge, *place);
    if (!step.removes.empty()) {
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace safe_puzzle
