#include "reasoning/trial_chain.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "puzzle/expects.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {

namespace {

// A set of candidates, shaped as a state is: per guess its pairs, per place its digits.
struct Marks {
  std::vector<PairSet> pairs;
  std::array<DigitSet, MAX_CODE_LENGTH> digits{};
};

// One candidate of a Marks: a guess's pair by its index in the length's list, or a place's digit.
struct Mark {
  bool pair = false;
  int owner = 0;  // the guess or the place
  int bit = 0;    // the pair's index or the digit
};

Marks no_marks(const Knowledge& knowledge) {
  Marks marks;
  marks.pairs.assign(knowledge.pairs.size(), 0);
  return marks;
}

// What `state` holds that `after` no longer does.
Marks lost_between(const Knowledge& state, const Knowledge& after) {
  Marks lost = no_marks(state);
  for (std::size_t guess = 0; guess < state.pairs.size(); ++guess) {
    lost.pairs[guess] = static_cast<PairSet>(state.pairs[guess] & ~after.pairs[guess]);
  }
  for (int position = 0; position < state.length; ++position) {
    lost.digits[position] = static_cast<DigitSet>(state.digits[position] & ~after.digits[position]);
  }
  return lost;
}

bool meet(const Marks& left, const Marks& right) {
  for (std::size_t guess = 0; guess < left.pairs.size(); ++guess) {
    if ((left.pairs[guess] & right.pairs[guess]) != 0) {
      return true;
    }
  }
  for (std::size_t position = 0; position < left.digits.size(); ++position) {
    if ((left.digits[position] & right.digits[position]) != 0) {
      return true;
    }
  }
  return false;
}

void add_marks(Marks& into, const Marks& more) {
  for (std::size_t guess = 0; guess < into.pairs.size(); ++guess) {
    into.pairs[guess] = static_cast<PairSet>(into.pairs[guess] | more.pairs[guess]);
  }
  for (std::size_t position = 0; position < into.digits.size(); ++position) {
    into.digits[position] = static_cast<DigitSet>(into.digits[position] | more.digits[position]);
  }
}

void set_mark(Marks& marks, const Mark& mark) {
  if (mark.pair) {
    marks.pairs[mark.owner] =
        static_cast<PairSet>(marks.pairs[mark.owner] | PairSet{1} << mark.bit);
  } else {
    marks.digits[mark.owner] = static_cast<DigitSet>(marks.digits[mark.owner] | 1U << mark.bit);
  }
}

void restore(Knowledge& knowledge, const Mark& mark) {
  if (mark.pair) {
    knowledge.pairs[mark.owner] =
        static_cast<PairSet>(knowledge.pairs[mark.owner] | PairSet{1} << mark.bit);
  } else {
    knowledge.digits[mark.owner] =
        static_cast<DigitSet>(knowledge.digits[mark.owner] | 1U << mark.bit);
  }
}

// The candidates of `marks` outside `skip`, those of the guesses `with_pairs` says and, with
// `with_digits`, the places'.
std::vector<Mark> marks_list(const Marks& marks, const Marks& skip,
                             const std::vector<bool>& with_pairs, bool with_digits) {
  std::vector<Mark> list;
  for (std::size_t guess = 0; guess < marks.pairs.size(); ++guess) {
    if (!with_pairs[guess]) {
      continue;
    }
    const PairSet pairs = static_cast<PairSet>(marks.pairs[guess] & ~skip.pairs[guess]);
    for (int index = 0; index < MAX_PAIR_COUNT; ++index) {
      if (has_pair(pairs, index)) {
        list.push_back(Mark{true, static_cast<int>(guess), index});
      }
    }
  }
  for (std::size_t position = 0; with_digits && position < marks.digits.size(); ++position) {
    const DigitSet digits = static_cast<DigitSet>(marks.digits[position] & ~skip.digits[position]);
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(digits, digit)) {
        list.push_back(Mark{false, static_cast<int>(position), digit});
      }
    }
  }
  return list;
}

Digit digit_of(const Knowledge& knowledge, const GuessCell& cell) {
  return knowledge.guesses[cell.guess][cell.position];
}

// Whether every case left to the cell's guess holds its place, or (with `right` false) none does.
bool cases_all(const Knowledge& knowledge, const GuessCell& cell, bool right) {
  const PairSet pairs = knowledge.pairs[cell.guess];
  const PairSet covering = pairs_of(knowledge).covering[cell.position];
  return pairs != 0 && (right ? (pairs & ~covering) == 0 : (pairs & covering) == 0);
}

// No choice of cases of the other guesses fits together with any removed case of the first.
bool removed_cases_unsupported(const Knowledge& knowledge, const Step& step) {
  if (step.guesses.size() < 2 || step.guesses.size() > 3) {
    return false;
  }
  const PairList& list = pairs_of(knowledge);
  const int first = step.guesses[1];
  for (const Candidate& removed : step.removes) {
    const auto* pair = std::get_if<PairCandidate>(&removed);
    if (pair == nullptr || pair->guess != step.guesses.front()) {
      return false;
    }
    for (int index = 0; index < list.count; ++index) {
      if (!has_pair(knowledge.pairs[first], index)) {
        continue;
      }
      const std::array<PairCandidate, 2> two{*pair, PairCandidate{first, list.masks[index]}};
      if (!fit_together(knowledge, two)) {
        continue;
      }
      if (step.guesses.size() == 2) {
        return false;
      }
      const int second = step.guesses[2];
      for (int other = 0; other < list.count; ++other) {
        const std::array<PairCandidate, 3> three{two[0], two[1],
                                                 PairCandidate{second, list.masks[other]}};
        if (has_pair(knowledge.pairs[second], other) && fit_together(knowledge, three)) {
          return false;
        }
      }
    }
  }
  return true;
}

bool same_step(const Step& left, const Step& right) {
  return left.rule == right.rule && left.removes == right.removes &&
         left.premises == right.premises && left.cells == right.cells;
}

// A count comes out as the step states it, naming the same cells, and still removes its
// candidates.
bool count_holds(const Knowledge& knowledge, const Step& step) {
  const std::optional<Step> count = find_counting(knowledge);
  if (!count || !step.tally || count->tally != step.tally || count->cells != step.cells) {
    return false;
  }
  for (const Candidate& removed : step.removes) {
    if (std::find(count->removes.begin(), count->removes.end(), removed) == count->removes.end()) {
      return false;
    }
  }
  return true;
}

// Each way of the split takes the same steps to the same end, and what the step removes is
// what the ways say.
bool split_holds(const Knowledge& knowledge, const Step& step) {
  if (step.premises.empty() || step.branches.size() != step.premises.size()) {
    return false;
  }
  const int position = step.premises.front().position;
  DigitSet digits = 0;
  for (const DigitCandidate& premise : step.premises) {
    digits = static_cast<DigitSet>(digits | digit_bit(premise.digit));
  }
  if (knowledge.digits[position] != digits) {
    return false;
  }
  std::optional<Knowledge> common;  // what every way that stands leaves
  for (const SplitBranch& branch : step.branches) {
    Knowledge way = knowledge;
    suppose(way, DigitCandidate{position, branch.digit});
    std::vector<Step> taken;
    const std::optional<DeadEnd> dead_end =
        settle(way, TWO_GUESSES, Counting::Used,
               [&taken](const Knowledge&, Step& next) { taken.push_back(std::move(next)); });
    if (dead_end != branch.dead_end || taken.size() != branch.steps.size()) {
      return false;
    }
    for (std::size_t index = 0; index < taken.size(); ++index) {
      if (!same_step(taken[index], branch.steps[index])) {
        return false;
      }
    }
    if (dead_end) {
      continue;
    }
    if (!common) {
      common = way;
      continue;
    }
    for (std::size_t guess = 0; guess < way.pairs.size(); ++guess) {
      common->pairs[guess] = static_cast<PairSet>(common->pairs[guess] | way.pairs[guess]);
    }
    for (int place = 0; place < way.length; ++place) {
      common->digits[place] = static_cast<DigitSet>(common->digits[place] | way.digits[place]);
    }
  }
  for (const Candidate& removed : step.removes) {
    if (common && is_possible(*common, removed)) {
      return false;
    }
    const auto* digit = std::get_if<DigitCandidate>(&removed);
    if (!common && (digit == nullptr || digit->position != position)) {
      return false;
    }
  }
  return true;
}

// What a kept step needs of the candidates `pool` the chain removed before it, in `state`, the
// state the whole chain had there: the least the rule looked at. `kept_anyway`, which kept
// steps remove in any case, is taken first where a rule may rest on one candidate or another.
Marks needs_of(const Knowledge& state, const Step& step, const Marks& pool,
               const Marks& kept_anyway, const std::vector<Marks>& lost_by_step) {
  if (!step_holds(state, step)) {
    return pool;  // not as this file reads the rule: keep everything before it
  }
  Marks needs = no_marks(state);
  const PairList& list = pairs_of(state);
  switch (step.rule) {
    case RuleId::RepeatedDigit:
      return needs;
    case RuleId::DigitTaken:
    case RuleId::KnownDigit:
    case RuleId::DigitRuledOut: {
      // The place's other digits, or the guess's digit there.
      const DigitCandidate place =
          step.rule == RuleId::DigitTaken
              ? step.premises.front()
              : DigitCandidate{step.cells.front().position, digit_of(state, step.cells.front())};
      const DigitSet own = digit_bit(place.digit);
      const DigitSet others =
          step.rule == RuleId::DigitRuledOut ? own : static_cast<DigitSet>(~own);
      needs.digits[place.position] = static_cast<DigitSet>(pool.digits[place.position] & others);
      return needs;
    }
    case RuleId::RightInEveryCase:
    case RuleId::WrongInEveryCase: {
      // The guess's cases without the place, or with it.
      const bool right = step.rule == RuleId::RightInEveryCase;
      for (const GuessCell& cell : step.cells) {
        const PairSet covering = list.covering[cell.position];
        const PairSet against = right ? static_cast<PairSet>(list.all & ~covering) : covering;
        needs.pairs[cell.guess] =
            static_cast<PairSet>(needs.pairs[cell.guess] | (pool.pairs[cell.guess] & against));
      }
      return needs;
    }
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses:
    case RuleId::Counting:
    case RuleId::Split:
      break;
    default:
      return pool;  // a trial rests on the whole state
  }
  // The fewest candidates the step cannot do without: put back all it may do without, a block
  // at a time, halving a block that breaks it.
  std::vector<bool> with_pairs(state.pairs.size(),
                               step.rule == RuleId::Counting || step.rule == RuleId::Split);
  for (std::size_t index = 1; index < step.guesses.size(); ++index) {
    with_pairs[static_cast<std::size_t>(step.guesses[index])] = true;
  }
  // The latest removals are put back first: the earliest steps are the likeliest to be kept.
  std::vector<std::pair<std::size_t, Mark>> by_step;
  for (const Mark& mark : marks_list(pool, kept_anyway, with_pairs, true)) {
    std::size_t index = 0;
    while (index < lost_by_step.size() &&
           !(mark.pair ? has_pair(lost_by_step[index].pairs[mark.owner], mark.bit)
                       : has_digit(lost_by_step[index].digits[mark.owner],
                                   static_cast<Digit>(mark.bit)))) {
      ++index;
    }
    by_step.emplace_back(index, mark);
  }
  std::stable_sort(by_step.begin(), by_step.end(),
                   [](const auto& left, const auto& right) { return left.first > right.first; });
  std::vector<Mark> free;
  free.reserve(by_step.size());
  for (const auto& [index, mark] : by_step) {
    free.push_back(mark);
  }
  Knowledge kept = state;
  const auto put_back = [&](auto&& self, std::size_t begin, std::size_t end) -> void {
    if (begin == end) {
      return;
    }
    Knowledge trying = kept;
    for (std::size_t index = begin; index < end; ++index) {
      restore(trying, free[index]);
    }
    if (step_holds(trying, step)) {
      kept = std::move(trying);
    } else if (end - begin == 1) {
      set_mark(needs, free[begin]);
    } else {
      const std::size_t middle = begin + (end - begin) / 2;
      self(self, begin, middle);
      self(self, middle, end);
    }
  };
  put_back(put_back, 0, free.size());
  return needs;
}

// The chain with the kept steps alone, replayed from `start`, each with the fixes it makes
// there and the trials inside cut in turn; nothing when a kept step does not hold where it
// stands or the chain does not end at `dead_end`.
std::optional<std::vector<Step>> replayed(Knowledge state, const std::vector<Step>& chain,
                                          const std::vector<bool>& keep, const DeadEnd& dead_end) {
  std::vector<Step> kept;
  for (std::size_t index = 0; index < chain.size(); ++index) {
    if (!keep[index]) {
      continue;
    }
    Step step = chain[index];
    cut_trial_chain(state, step);
    if (find_dead_end(state) || !step_holds(state, step)) {
      return std::nullopt;
    }
    apply_step(state, step);
    kept.push_back(std::move(step));
  }
  if (find_dead_end(state) != dead_end) {
    return std::nullopt;
  }
  return kept;
}

}  // namespace

bool step_holds(const Knowledge& knowledge, const Step& step) {
  SAFE_PUZZLE_EXPECTS(std::all_of(step.guesses.begin(), step.guesses.end(), [&](int guess) {
    return guess >= 0 && static_cast<std::size_t>(guess) < knowledge.guesses.size();
  }));
  SAFE_PUZZLE_EXPECTS(std::all_of(step.cells.begin(), step.cells.end(), [&](const GuessCell& cell) {
    return cell.guess >= 0 && static_cast<std::size_t>(cell.guess) < knowledge.guesses.size() &&
           cell.position >= 0 && cell.position < knowledge.length;
  }));
  for (const Candidate& removed : step.removes) {
    if (!is_possible(knowledge, removed)) {
      return false;
    }
  }
  switch (step.rule) {
    case RuleId::RepeatedDigit:
      return true;
    case RuleId::DigitTaken:
      return !step.premises.empty() && knowledge.digits[step.premises.front().position] ==
                                           digit_bit(step.premises.front().digit);
    case RuleId::DigitRuledOut:
    case RuleId::KnownDigit: {
      if (step.cells.empty()) {
        return false;
      }
      const GuessCell& cell = step.cells.front();
      const DigitSet digits = knowledge.digits[cell.position];
      const Digit digit = digit_of(knowledge, cell);
      return step.rule == RuleId::KnownDigit ? digits == digit_bit(digit)
                                             : !has_digit(digits, digit);
    }
    case RuleId::RightInEveryCase:
    case RuleId::WrongInEveryCase:
      return !step.cells.empty() &&
             std::all_of(step.cells.begin(), step.cells.end(), [&](const GuessCell& cell) {
               return cases_all(knowledge, cell, step.rule == RuleId::RightInEveryCase);
             });
    case RuleId::Counting:
      return count_holds(knowledge, step);
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses:
      return removed_cases_unsupported(knowledge, step);
    case RuleId::Split:
      return split_holds(knowledge, step);
    case RuleId::Trial:
      return step.assumption && step.dead_end &&
             chain_reaches_dead_end(knowledge, *step.assumption, step.supposing, *step.dead_end);
  }
  return false;
}

bool chain_reaches_dead_end(const Knowledge& before, const Candidate& assumption,
                            std::span<const Step> chain, const DeadEnd& dead_end) {
  if (!is_possible(before, assumption)) {
    return false;
  }
  Knowledge state = before;
  suppose(state, assumption);
  for (const Step& step : chain) {
    if (find_dead_end(state) || !step_holds(state, step)) {
      return false;
    }
    for (const Candidate& removed : step.removes) {
      rule_out(state, removed);
    }
  }
  return find_dead_end(state) == dead_end;
}

std::optional<std::vector<Step>> cut_chain(const Knowledge& before, const Step& trial) {
  const std::vector<Step>& chain = trial.supposing;
  if (!trial.assumption || !trial.dead_end || chain.empty()) {
    return std::nullopt;
  }
  // The state before each step of the whole chain, and after the last.
  std::vector<Knowledge> states{before};
  suppose(states.front(), *trial.assumption);
  for (const Step& step : chain) {
    states.push_back(states.back());
    for (const Candidate& removed : step.removes) {
      rule_out(states.back(), removed);
    }
  }
  if (find_dead_end(states.back()) != trial.dead_end) {
    return std::nullopt;
  }
  // From the dead end back: the candidates it was left without, then what each kept step needs.
  Marks needed = no_marks(before);
  const DeadEnd& dead_end = *trial.dead_end;
  if (dead_end.kind == DeadEnd::Kind::NoPairLeft) {
    needed.pairs[dead_end.index] = states.front().pairs[dead_end.index];
  } else {
    needed.digits[dead_end.index] = states.front().digits[dead_end.index];
  }
  std::vector<Marks> lost;  // what each step removed
  for (std::size_t index = 0; index < chain.size(); ++index) {
    lost.push_back(lost_between(states[index], states[index + 1]));
  }
  std::vector<bool> keep(chain.size(), false);
  for (std::size_t index = chain.size(); index-- > 0;) {
    if (!meet(lost[index], needed)) {
      continue;
    }
    keep[index] = true;
    // What a step before this one removes comes for free when it removes something needed:
    // that step is kept anyway.
    Marks kept_anyway = needed;
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      if (meet(lost[earlier], needed)) {
        add_marks(kept_anyway, lost[earlier]);
      }
    }
    add_marks(needed, needs_of(states[index], chain[index],
                               lost_between(states.front(), states[index]), kept_anyway, lost));
  }
  return replayed(states.front(), chain, keep, dead_end);
}

std::vector<Step> needed_chain(const Knowledge& before, const Step& trial) {
  std::optional<std::vector<Step>> kept = cut_chain(before, trial);
  if (kept) {
    return std::move(*kept);
  }
  return trial.supposing;
}

void cut_trial_chain(const Knowledge& before, Step& step) {
  if (step.rule == RuleId::Trial && step.assumption) {
    step.supposing = needed_chain(before, step);
  }
}

}  // namespace safe_puzzle
