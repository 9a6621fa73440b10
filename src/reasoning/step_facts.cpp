#include "reasoning/step_facts.hpp"

#include <algorithm>

namespace safe_puzzle {

namespace {

void add_clash(std::vector<ClashCells>& clashes, const Clash& clash) {
  ClashCells cells{clash.cell, std::nullopt};
  if (clash.kind != Clash::Kind::NoDigitLeft) {
    cells.against = clash.against;
  }
  clashes.push_back(cells);
}

}  // namespace

Witnesses witnesses_of(const Step& step) {
  Witnesses witnesses{step.guesses, step.cells, {}, step.dead_end};
  // A rule about places (a count, a digit taken) names cells of guesses it does not start from.
  for (const GuessCell& cell : step.cells) {
    if (std::find(witnesses.guesses.begin(), witnesses.guesses.end(), cell.guess) ==
        witnesses.guesses.end()) {
      witnesses.guesses.push_back(cell.guess);
    }
  }
  for (const Refutation& refutation : step.reason.refutations) {
    for (const Clash& clash : refutation.narrowing) {
      add_clash(witnesses.clashes, clash);
    }
    for (const Branch& branch : refutation.branches) {
      for (const Clash& clash : branch.clashes) {
        add_clash(witnesses.clashes, clash);
      }
    }
  }
  return witnesses;
}

int effort_of(const Step& step) {
  switch (step.rule) {
    case RuleId::Counting:
      return step.tally ? std::max(step.tally->places, 1) : 1;
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses:
      return std::max(static_cast<int>(witnesses_of(step).clashes.size()), 1);
    case RuleId::Trial: {
      int effort = 1;
      for (const Step& entry : step.supposing) {
        effort += effort_of(entry);
      }
      return effort;
    }
    case RuleId::Split: {
      // Each way is one supposition followed to its end: a check for the end, and its steps'.
      int effort = 0;
      for (const SplitBranch& branch : step.branches) {
        effort += 1;
        for (const Step& entry : branch.steps) {
          effort += effort_of(entry);
        }
      }
      return std::max(effort, 1);
    }
    default:
      return 1;
  }
}

}  // namespace safe_puzzle
