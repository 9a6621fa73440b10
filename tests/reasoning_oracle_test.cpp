// The reasoning against the solver (itself checked against brute force) as the oracle: on
// thousands of guess sets, no step ever rules out the answer, each count states what is true,
// each trial's chain runs into the contradiction it names, the path ends at the answer, and
// sets without one answer get no path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/refutations.hpp"
#include "reasoning/rule_table.hpp"

namespace safe_puzzle {
namespace {

bool is_true_of(const Candidate& candidate, const Code& answer, std::span<const Guess> guesses) {
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    return match_mask(answer, guesses[pair->guess]) == pair->places;
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  return answer[digit.position] == digit.digit;
}

std::string text_of(std::span<const Guess> guesses) {
  std::string text;
  for (const Guess& guess : guesses) {
    text += digits_to_string(guess) + " ";
  }
  return text;
}

// Whether some code of `length` different digits has each place's digit in its set: a matching
// of places to digits, found by augmenting paths. Exact, and quick enough to ask for every
// combination of cases a step of two or three guesses speaks of.
bool some_code_within(const std::array<DigitSet, MAX_CODE_LENGTH>& allowed, int length) {
  std::array<int, DIGIT_COUNT> place_of{};
  place_of.fill(-1);
  const auto assign = [&](auto& self, int position, unsigned& seen) -> bool {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      const unsigned bit = 1U << static_cast<unsigned>(digit);
      if ((allowed[position] & bit) == 0 || (seen & bit) != 0) {
        continue;
      }
      seen |= bit;
      if (place_of[digit] < 0 || self(self, place_of[digit], seen)) {
        place_of[digit] = position;
        return true;
      }
    }
    return false;
  };
  for (int position = 0; position < length; ++position) {
    unsigned seen = 0;
    if (!assign(assign, position, seen)) {
      return false;
    }
  }
  return true;
}

// The digits each place may hold by what is known, with each guess right exactly at its case.
std::array<DigitSet, MAX_CODE_LENGTH> within(const Knowledge& knowledge,
                                             std::span<const PairCandidate> cases) {
  std::array<DigitSet, MAX_CODE_LENGTH> allowed = knowledge.digits;
  for (const PairCandidate& case_of : cases) {
    for (int position = 0; position < knowledge.length; ++position) {
      const DigitSet digit = digit_bit(knowledge.guesses[case_of.guess][position]);
      allowed[position] &=
          has_place(case_of.places, position) ? digit : static_cast<DigitSet>(ALL_DIGITS & ~digit);
    }
  }
  return allowed;
}

std::vector<MatchMask> cases_left(const Knowledge& knowledge, int guess) {
  std::vector<MatchMask> cases;
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (has_pair(knowledge.pairs[guess], index)) {
      cases.push_back(pairs_of(knowledge).masks[index]);
    }
  }
  return cases;
}

// No code within the places' digits left fits `supposed` together with a case left to each of
// `guesses`.
bool no_code_fits(const Knowledge& knowledge, std::vector<PairCandidate> supposed,
                  std::span<const int> guesses) {
  if (!some_code_within(within(knowledge, supposed), knowledge.length)) {
    return true;
  }
  if (guesses.empty()) {
    return false;
  }
  for (const MatchMask places : cases_left(knowledge, guesses.front())) {
    supposed.push_back(PairCandidate{guesses.front(), places});
    if (!no_code_fits(knowledge, supposed, guesses.subspan(1))) {
      return false;
    }
    supposed.pop_back();
  }
  return true;
}

// The clash is what it says (its digits and kind) and a real one: no code within the places'
// digits fits the supposition with the cell right, or with the case it names.
void expect_real_clash(const Knowledge& knowledge, const std::vector<PairCandidate>& supposed,
                       const Clash& clash, const std::string& where) {
  EXPECT_TRUE(clash_holds(knowledge, supposed, clash)) << where;
  std::array<DigitSet, MAX_CODE_LENGTH> allowed;
  if (clash.kind == Clash::Kind::NoDigitLeft || clash.kind == Clash::Kind::DigitTwice) {
    std::vector<PairCandidate> all = supposed;
    all.push_back(PairCandidate{clash.cell.guess, clash.places});
    allowed = within(knowledge, all);
  } else {
    // The cell right (or, for RightThere, wrong) is what no code allows.
    allowed = within(knowledge, supposed);
    const GuessCell cell = clash.cell;
    const DigitSet digit = digit_bit(knowledge.guesses[cell.guess][cell.position]);
    allowed[cell.position] &=
        clash.kind == Clash::Kind::RightThere ? static_cast<DigitSet>(ALL_DIGITS & ~digit) : digit;
  }
  EXPECT_FALSE(some_code_within(allowed, knowledge.length)) << where;
}

// Every case left to `guess` but those of `kept` has a place some clash of `clashes` crosses out
// for `guess`, lacks a place a clash says it must hold, or has a clash of its own; and each clash
// is real.
void expect_no_case_left(const Knowledge& knowledge, const std::vector<PairCandidate>& supposed,
                         int guess, const std::vector<Clash>& clashes,
                         const std::vector<MatchMask>& kept, const std::string& where) {
  for (const Clash& clash : clashes) {
    EXPECT_EQ(clash.cell.guess, guess) << where;
    expect_real_clash(knowledge, supposed, clash, where);
  }
  for (const MatchMask places : cases_left(knowledge, guess)) {
    if (std::find(kept.begin(), kept.end(), places) != kept.end()) {
      continue;
    }
    const bool covered = std::any_of(clashes.begin(), clashes.end(), [places](const Clash& clash) {
      if (clash.kind == Clash::Kind::NoDigitLeft || clash.kind == Clash::Kind::DigitTwice) {
        return clash.places == places;
      }
      return has_place(places, clash.cell.position) != (clash.kind == Clash::Kind::RightThere);
    });
    EXPECT_TRUE(covered) << where << ": case " << int{places} << " of guess " << guess;
  }
}

// The reason a step gives holds in the state before it: for two or three guesses, no code fits a
// removed case with cases left to the others, every stated clash is real, the clashes leave the
// guesses they speak of no case but those the chain keeps, and a chain kept to one case is
// forced; the cases a sentence lists are the ones left.
void expect_reason_holds(const Knowledge& before, const Step& step, const std::string& where) {
  if (!step.guesses.empty()) {
    const std::vector<MatchMask> left = cases_left(before, step.guesses.front());
    EXPECT_EQ(step.reason.cases, left.size() <= 4 ? left : std::vector<MatchMask>{}) << where;
  }
  if (step.rule != RuleId::TwoGuesses && step.rule != RuleId::ThreeGuesses) {
    EXPECT_TRUE(step.reason.refutations.empty()) << where;
    return;
  }
  ASSERT_EQ(step.reason.refutations.size(), step.removes.size()) << where;
  const std::span<const int> others{step.guesses.begin() + 1, step.guesses.end()};
  for (std::size_t index = 0; index < step.removes.size(); ++index) {
    const Refutation& refutation = step.reason.refutations[index];
    ASSERT_EQ(Candidate{refutation.supposed}, step.removes[index]) << where;
    EXPECT_TRUE(no_code_fits(before, {refutation.supposed}, others)) << where;
    const std::vector<PairCandidate> supposed{refutation.supposed};
    const std::vector<MatchMask> last_left = cases_left(before, refutation.last);
    EXPECT_EQ(refutation.last_cases, last_left.size() <= 4 ? last_left : std::vector<MatchMask>{})
        << where;
    if (refutation.middle < 0) {
      ASSERT_EQ(refutation.branches.size(), 1U) << where;
      EXPECT_EQ(others.size(), 1U) << where;
      expect_no_case_left(before, supposed, refutation.last, refutation.branches.front().clashes,
                          {}, where);
      continue;
    }
    EXPECT_EQ(others.size(), 2U) << where;
    std::vector<MatchMask> kept;
    for (const Branch& branch : refutation.branches) {
      kept.push_back(branch.middle_places);
      std::vector<PairCandidate> chain = supposed;
      chain.push_back(PairCandidate{refutation.middle, branch.middle_places});
      EXPECT_TRUE(is_possible(before, chain.back())) << where;
      expect_no_case_left(before, chain, refutation.last, branch.clashes, {}, where);
    }
    expect_no_case_left(before, supposed, refutation.middle, refutation.narrowing, kept, where);
  }
}

// The guesses showing `digit` at `position` that may still be right there, with the place
// still open to the digit: counted here apart from the reasoning's own count.
int guesses_showing(const Knowledge& state, std::span<const Guess> guesses, int position,
                    Digit digit) {
  if (!has_digit(state.digits[position], digit)) {
    return 0;
  }
  int showing = 0;
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    bool possible = false;
    for (int index = 0; index < pairs_of(state).count; ++index) {
      possible = possible || (has_pair(state.pairs[guess], index) &&
                              has_place(pairs_of(state).masks[index], position));
    }
    showing += possible && guesses[guess][position] == digit ? 1 : 0;
  }
  return showing;
}

// Whether the guess shows `digit` at `position`, may still be right there, and the place may
// hold the digit: one of the group the count speaks of, found here apart from the reasoning.
bool shows(const Knowledge& state, std::span<const Guess> guesses, std::size_t guess, int position,
           Digit digit) {
  if (!has_digit(state.digits[position], digit) || guesses[guess][position] != digit) {
    return false;
  }
  for (int index = 0; index < pairs_of(state).count; ++index) {
    if (has_pair(state.pairs[guess], index) && has_place(pairs_of(state).masks[index], position)) {
      return true;
    }
  }
  return false;
}

// The right guesses two neighbouring places can hold with these digits: the guesses of either
// group, each once, and none when the digits are one.
int shown_together(const Knowledge& state, std::span<const Guess> guesses, int position,
                   Digit digit, Digit next_digit) {
  if (digit == next_digit) {
    return 0;
  }
  int showing = 0;
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    showing += shows(state, guesses, guess, position, digit) ||
                       shows(state, guesses, guess, position + 1, next_digit)
                   ? 1
                   : 0;
  }
  return showing;
}

// A pair of neighbours of a count: the places are neighbours, every combination of a largest
// group of each has its clash stated (a guess in both groups, or one digit for both), the
// bound is what two digits there show at most, fewer than the two groups, the answer's right
// guesses there reach the pair's fewest, and the digits kept are those of the combinations reaching
// it.
void expect_neighbours_hold(const Knowledge& before, const NeighbourBound& bound,
                            const std::array<int, MAX_CODE_LENGTH>& largest, const Code& answer,
                            std::span<const Guess> guesses) {
  const int first = bound.position;
  const int second = first + 1;
  ASSERT_TRUE(first >= 0 && second < before.length) << text_of(guesses);
  EXPECT_EQ(bound.largest_groups, largest[first] + largest[second]) << text_of(guesses);
  int most_together = 0;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
      if (has_digit(before.digits[first], digit) && has_digit(before.digits[second], next_digit)) {
        most_together =
            std::max(most_together, shown_together(before, guesses, first, digit, next_digit));
      }
    }
  }
  EXPECT_EQ(bound.most_right, most_together) << text_of(guesses);
  EXPECT_LT(bound.most_right, bound.largest_groups) << text_of(guesses);
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
      if (largest[first] == 0 || largest[second] == 0 ||
          guesses_showing(before, guesses, first, digit) != largest[first] ||
          guesses_showing(before, guesses, second, next_digit) != largest[second]) {
        continue;
      }
      const auto clash = std::find_if(
          bound.clashes.begin(), bound.clashes.end(), [&](const NeighbourClash& stated) {
            return stated.digit == digit && stated.next_digit == next_digit;
          });
      ASSERT_NE(clash, bound.clashes.end()) << text_of(guesses);
      if (clash->guess < 0) {
        EXPECT_EQ(digit, next_digit) << text_of(guesses);
      } else {
        const auto guess = static_cast<std::size_t>(clash->guess);
        EXPECT_TRUE(shows(before, guesses, guess, first, digit)) << text_of(guesses);
        EXPECT_TRUE(shows(before, guesses, guess, second, next_digit)) << text_of(guesses);
      }
    }
  }
  for (const NeighbourClash& clash : bound.clashes) {
    EXPECT_EQ(guesses_showing(before, guesses, first, clash.digit), largest[first])
        << text_of(guesses);
    EXPECT_EQ(guesses_showing(before, guesses, second, clash.next_digit), largest[second])
        << text_of(guesses);
  }
  int right = 0;
  for (const Guess& guess : guesses) {
    right += guess[first] == answer[first] ? 1 : 0;
    right += guess[second] == answer[second] ? 1 : 0;
  }
  EXPECT_GE(right, bound.fewest_right) << text_of(guesses);
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    bool kept = false;
    bool next_kept = false;
    for (Digit other = 0; other < DIGIT_COUNT; ++other) {
      kept = kept ||
             (has_digit(before.digits[first], digit) && has_digit(before.digits[second], other) &&
              shown_together(before, guesses, first, digit, other) >= bound.fewest_right);
      next_kept =
          next_kept ||
          (has_digit(before.digits[second], digit) && has_digit(before.digits[first], other) &&
           shown_together(before, guesses, first, other, digit) >= bound.fewest_right);
    }
    EXPECT_EQ(has_digit(bound.digits_left, digit), kept) << text_of(guesses);
    EXPECT_EQ(has_digit(bound.next_digits_left, digit), next_kept) << text_of(guesses);
  }
}

// A count's reason checked on its own: the tally is what the state gives, every place holds
// at least the right guesses it says (the answer's right guesses there, all showing its
// digit), each pair of neighbours is what it says, and each digit ruled out has fewer guesses
// showing it there than that, or is not kept by its pair of neighbours.
void expect_count_holds(const Knowledge& before, const Step& step, const Code& answer,
                        std::span<const Guess> guesses) {
  ASSERT_TRUE(step.tally.has_value());
  const Tally& tally = *step.tally;
  EXPECT_EQ(tally.right_places, static_cast<int>(guesses.size()) * REQUIRED_MATCHES);
  EXPECT_EQ(tally.places, before.length);
  std::array<int, MAX_CODE_LENGTH> largest{};
  int largest_sum = 0;
  for (int position = 0; position < before.length; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      largest[position] =
          std::max(largest[position], guesses_showing(before, guesses, position, digit));
    }
    largest_sum += largest[position];
  }
  EXPECT_EQ(tally.largest_sum, largest_sum) << text_of(guesses);
  // The pairs of neighbours save as much as pairs without a place in two can, among those whose
  // largest groups all clash: a guess in both, or one digit for both.
  const auto all_clash = [&](int position) {
    if (largest[position] == 0 || largest[position + 1] == 0) {
      return false;
    }
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
        if (guesses_showing(before, guesses, position, digit) != largest[position] ||
            guesses_showing(before, guesses, position + 1, next_digit) != largest[position + 1] ||
            digit == next_digit) {
          continue;
        }
        bool shared = false;
        for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
          shared = shared || (shows(before, guesses, guess, position, digit) &&
                              shows(before, guesses, guess, position + 1, next_digit));
        }
        if (!shared) {
          return false;
        }
      }
    }
    return true;
  };
  // What a pair saves: its two largest groups less what two digits there show at most.
  const auto saved = [&](int position) {
    if (!all_clash(position)) {
      return 0;
    }
    int most = 0;
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
        if (has_digit(before.digits[position], digit) &&
            has_digit(before.digits[position + 1], next_digit)) {
          most = std::max(most, shown_together(before, guesses, position, digit, next_digit));
        }
      }
    }
    return largest[position] + largest[position + 1] - most;
  };
  std::array<int, MAX_CODE_LENGTH + 1> most_saved{};
  for (int end = 2; end <= before.length; ++end) {
    most_saved[end] = std::max(most_saved[end - 1], most_saved[end - 2] + saved(end - 2));
  }
  const int most_right = largest_sum - most_saved[before.length];
  EXPECT_EQ(tally.most_right, most_right) << text_of(guesses);
  const int slack = most_right - tally.right_places;
  std::array<const NeighbourBound*, MAX_CODE_LENGTH> pair_of{};
  for (const NeighbourBound& bound : tally.neighbours) {
    expect_neighbours_hold(before, bound, largest, answer, guesses);
    EXPECT_EQ(bound.fewest_right, std::max(0, bound.most_right - slack)) << text_of(guesses);
    for (const int position : {bound.position, bound.position + 1}) {
      EXPECT_EQ(pair_of[position], nullptr) << "a place in two pairs: " << text_of(guesses);
      pair_of[position] = &bound;
    }
  }
  for (int position = 0; position < before.length; ++position) {
    const NeighbourBound* bound = pair_of[position];
    const int neighbour = bound == nullptr              ? -1
                          : bound->position == position ? position + 1
                                                        : position - 1;
    EXPECT_EQ(tally.fewest_right[position],
              bound == nullptr ? std::max(0, largest[position] - slack)
                               : std::max(0, bound->fewest_right - largest[neighbour]))
        << text_of(guesses);
    int right = 0;
    for (const Guess& guess : guesses) {
      right += guess[position] == answer[position] ? 1 : 0;
    }
    EXPECT_GE(right, tally.fewest_right[position]) << text_of(guesses);
  }
  for (const Candidate& removed : step.removes) {
    const auto& digit = std::get<DigitCandidate>(removed);
    const NeighbourBound* bound = pair_of[digit.position];
    const bool too_few = guesses_showing(before, guesses, digit.position, digit.digit) <
                         tally.fewest_right[digit.position];
    const bool not_kept =
        bound != nullptr &&
        !has_digit(bound->position == digit.position ? bound->digits_left : bound->next_digits_left,
                   digit.digit);
    EXPECT_TRUE(too_few || not_kept) << text_of(guesses);
  }
}

void expect_sentences(const Step& step) {
  EXPECT_FALSE(step_text(step, Language::TraditionalChinese).empty());
  EXPECT_FALSE(step_text(step, Language::English).empty());
  EXPECT_FALSE(rule_name(step, Language::TraditionalChinese).empty());
  EXPECT_FALSE(rule_name(step, Language::English).empty());
}

void expect_split_holds(const Knowledge& before, const Step& split, const Code* answer,
                        std::span<const Guess> guesses);

// A trial's chain: from its assumption, each step of its `supposing` in turn, to the dead end it
// names; the assumption is false of the answer.
void expect_chain_ends_in_dead_end(const Knowledge& before, const Step& trial, const Code& answer,
                                   std::span<const Guess> guesses) {
  ASSERT_TRUE(trial.assumption.has_value() && trial.dead_end.has_value());
  EXPECT_FALSE(is_true_of(*trial.assumption, answer, guesses)) << text_of(guesses);
  Knowledge supposed = before;
  if (const auto* pair = std::get_if<PairCandidate>(&*trial.assumption)) {
    for (const MatchMask places : pair_masks(pairs_of(supposed))) {
      if (places != pair->places) {
        rule_out(supposed, PairCandidate{pair->guess, places});
      }
    }
  } else {
    const auto& digit = std::get<DigitCandidate>(*trial.assumption);
    supposed.digits[digit.position] = digit_bit(digit.digit);
  }
  for (const Step& step : trial.supposing) {
    EXPECT_FALSE(find_dead_end(supposed).has_value()) << text_of(guesses);
    expect_reason_holds(
        supposed, step,
        "in a trial: " + std::string{rule_ascii_id(step)} + " in " + text_of(guesses));
    expect_sentences(step);
    if (step.rule == RuleId::Split) {
      expect_split_holds(supposed, step, nullptr, guesses);
    }
    for (const Candidate& candidate : step.removes) {
      EXPECT_TRUE(is_possible(supposed, candidate)) << text_of(guesses);
      rule_out(supposed, candidate);
    }
  }
  EXPECT_EQ(find_dead_end(supposed), trial.dead_end) << text_of(guesses);
}

// A split: one way for each digit the place may hold, each from the state with the place
// holding it alone, its steps' reasons true there, ending where it says (in its contradiction,
// or where the rules up to two guesses stop); the answer's way stands; each removal is the
// place's digit of a way that ends in a contradiction, or gone at the end of every way that
// stands.
// Splits checked so far, to show the rule is reached.
int splits_checked = 0;

void expect_split_holds(const Knowledge& before, const Step& split, const Code* answer,
                        std::span<const Guess> guesses) {
  ++splits_checked;
  ASSERT_FALSE(split.premises.empty()) << text_of(guesses);
  const int position = split.premises.front().position;
  ASSERT_EQ(split.branches.size(), static_cast<std::size_t>(count_of(before.digits[position])))
      << text_of(guesses);
  EXPECT_LE(split.branches.size(), 3U) << text_of(guesses);
  std::vector<Knowledge> standing;
  std::vector<Digit> dead;
  for (std::size_t index = 0; index < split.branches.size(); ++index) {
    const SplitBranch& branch = split.branches[index];
    EXPECT_EQ(split.premises[index], (DigitCandidate{position, branch.digit})) << text_of(guesses);
    EXPECT_TRUE(has_digit(before.digits[position], branch.digit)) << text_of(guesses);
    Knowledge way = before;
    way.digits[position] = digit_bit(branch.digit);
    for (const Step& step : branch.steps) {
      EXPECT_FALSE(find_dead_end(way).has_value()) << text_of(guesses);
      EXPECT_LE(step.level, 2) << text_of(guesses);
      expect_reason_holds(way, step, "in a split: " + text_of(guesses));
      for (const Candidate& candidate : step.removes) {
        EXPECT_TRUE(is_possible(way, candidate)) << text_of(guesses);
        rule_out(way, candidate);
      }
    }
    EXPECT_EQ(find_dead_end(way), branch.dead_end) << text_of(guesses);
    if (branch.dead_end) {
      EXPECT_TRUE(answer == nullptr || branch.digit != (*answer)[position])
          << "the answer's way ends: " << text_of(guesses);
      dead.push_back(branch.digit);
    } else {
      EXPECT_FALSE(next_step(way, 2).has_value()) << "a way stopped early: " << text_of(guesses);
      standing.push_back(way);
    }
  }
  for (const Candidate& removed : split.removes) {
    const auto* digit = std::get_if<DigitCandidate>(&removed);
    const bool dead_digit = digit != nullptr && digit->position == position &&
                            std::find(dead.begin(), dead.end(), digit->digit) != dead.end();
    const bool gone_everywhere =
        !standing.empty() &&
        std::none_of(standing.begin(), standing.end(),
                     [&removed](const Knowledge& way) { return is_possible(way, removed); });
    EXPECT_TRUE(dead_digit || gone_everywhere) << text_of(guesses);
  }
}

// One step of a path and its `then`: every removal false of the answer
// and every fix true, applied to `knowledge` in order.
void expect_sound(Knowledge& knowledge, const Step& step, const Code& answer,
                  std::span<const Guess> guesses) {
  EXPECT_FALSE(step.removes.empty()) << rule_ascii_id(step);
  expect_reason_holds(knowledge, step,
                      std::string{rule_ascii_id(step)} + " in " + text_of(guesses));
  if (step.rule == RuleId::Counting) {
    expect_count_holds(knowledge, step, answer, guesses);
  }
  if (step.rule == RuleId::Trial) {
    expect_chain_ends_in_dead_end(knowledge, step, answer, guesses);
  }
  if (step.rule == RuleId::Split) {
    expect_split_holds(knowledge, step, &answer, guesses);
  }
  for (const Candidate& candidate : step.removes) {
    ASSERT_FALSE(is_true_of(candidate, answer, guesses))
        << rule_ascii_id(step) << ": " << step_text(step, Language::English) << " in "
        << text_of(guesses);
    rule_out(knowledge, candidate);
  }
  for (const Candidate& candidate : step.fixes) {
    EXPECT_TRUE(is_true_of(candidate, answer, guesses)) << rule_ascii_id(step);
    EXPECT_TRUE(is_possible(knowledge, candidate)) << rule_ascii_id(step);
  }
  // The cells point at the digits the sentence names.
  if (!step.cells.empty()) {
    ASSERT_EQ(step.cells.size(), step.premises.size()) << rule_ascii_id(step);
    for (std::size_t index = 0; index < step.cells.size(); ++index) {
      const GuessCell cell = step.cells[index];
      EXPECT_EQ(step.premises[index],
                (DigitCandidate{cell.position, guesses[cell.guess][cell.position]}))
          << rule_ascii_id(step);
    }
  }
  expect_sentences(step);
  EXPECT_TRUE(step.rule == RuleId::Trial || step.supposing.empty()) << rule_ascii_id(step);
  for (const Step& entry : step.then) {
    EXPECT_TRUE(rule_row(entry.rule).consequence) << rule_ascii_id(entry);
    expect_sound(knowledge, entry, answer, guesses);
  }
}

// Checks the path of guesses whose one answer the oracle knows: every removal false, every fix
// true, every count's reason true, and the removals alone leave exactly the answer. `answers`
// is the oracle's, asked once.
void expect_sound_and_complete(std::span<const Guess> guesses, const std::vector<Code>& answers) {
  const std::optional<ReasoningPath> path = reason_out(guesses);
  if (answers.size() != 1) {
    EXPECT_FALSE(path.has_value()) << text_of(guesses);
    return;
  }
  ASSERT_TRUE(path.has_value()) << text_of(guesses);
  const Code& answer = answers.front();
  EXPECT_EQ(path->answer, answer);
  Knowledge knowledge = initial_knowledge(guesses);
  // A count exact at the start opens the path, after what repeated digits rule out.
  const Tally opening = count_right_places(knowledge);
  const auto first = std::find_if(path->steps.begin(), path->steps.end(), [](const Step& step) {
    return step.rule != RuleId::RepeatedDigit;
  });
  if (opening.most_right == opening.right_places && first == path->steps.begin()) {
    ASSERT_NE(first, path->steps.end()) << text_of(guesses);
    EXPECT_EQ(first->rule, RuleId::Counting) << text_of(guesses);
    EXPECT_EQ(first->tally, opening) << text_of(guesses);
  }
  for (const Step& step : path->steps) {
    expect_sound(knowledge, step, answer, guesses);
  }
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    const PairCandidate right{static_cast<int>(guess), match_mask(answer, guesses[guess])};
    EXPECT_TRUE(is_single(knowledge.pairs[guess]) && is_possible(knowledge, right))
        << text_of(guesses);
  }
  ASSERT_EQ(knowledge.length, answer.length());
  for (int position = 0; position < knowledge.length; ++position) {
    EXPECT_EQ(knowledge.digits[position], digit_bit(answer[position])) << text_of(guesses);
  }
  EXPECT_EQ(grade_guesses(guesses), path->difficulty);
}

// Random puzzles of a size, each checked, with the grade of the puzzle equal to that of its
// guesses.
void check_random_puzzles(RandomEngine& engine, Size size, int count) {
  for (int round = 0; round < count; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, size);
    expect_sound_and_complete(puzzle.guesses, solve_guesses(puzzle.guesses));
    EXPECT_EQ(grade_puzzle(puzzle), grade_guesses(puzzle.guesses));
  }
}

// `fewest` to `fewest` + 2 guesses for a random code, some with a digit repeated where the guess
// is wrong anyway: more guesses than the size's people and guesses a user may type. Returns the
// sets with one answer.
int check_more_guesses(RandomEngine& engine, int length, int fewest, int count) {
  int unique = 0;
  const auto places = static_cast<std::uint32_t>(length);
  for (int round = 0; round < count; ++round) {
    const Code code = random_code(engine, length);
    std::vector<Guess> guesses(static_cast<std::size_t>(fewest) + draw_below(engine, 3),
                               Guess(length));
    generate_guesses(code, engine, guesses);
    if (round % 3 == 0) {
      // The digit of a wrong place copied to another wrong place: the code still fits.
      Guess& guess = guesses[draw_below(engine, static_cast<std::uint32_t>(guesses.size()))];
      const MatchMask right = match_mask(code, guess);
      const int from = static_cast<int>(draw_below(engine, places));
      const int to = static_cast<int>(draw_below(engine, places));
      if (!has_place(right, from) && !has_place(right, to) && guess[from] != code[to]) {
        guess[to] = guess[from];
      }
    }
    const std::vector<Code> answers = solve_guesses(guesses);
    unique += answers.size() == 1 ? 1 : 0;
    expect_sound_and_complete(guesses, answers);
  }
  return unique;
}

// Two to eight random codes taken as guesses: mostly no code or several fit, now and then
// exactly one. Returns the sets with one answer.
int check_unrelated_guesses(RandomEngine& engine, int length, int count) {
  int unique = 0;
  for (int round = 0; round < count; ++round) {
    std::vector<Guess> guesses(2 + draw_below(engine, 7));
    for (Guess& guess : guesses) {
      guess = random_code(engine, length);
    }
    const std::vector<Code> answers = solve_guesses(guesses);
    unique += answers.size() == 1 ? 1 : 0;
    expect_sound_and_complete(guesses, answers);
  }
  return unique;
}

TEST(ReasoningOracle, RandomPuzzlesOfTheMenu) {
  RandomEngine engine = seeded_engine(17);
  check_random_puzzles(engine, CLASSIC_SIZE, 1500);
}

TEST(ReasoningOracle, MoreGuessesAndRepeatedDigits) {
  RandomEngine engine = seeded_engine(18);
  EXPECT_GT(check_more_guesses(engine, CLASSIC_SIZE.digits, 5, 1500), 300);
}

TEST(ReasoningOracle, UnrelatedGuesses) {
  RandomEngine engine = seeded_engine(19);
  EXPECT_GT(check_unrelated_guesses(engine, CLASSIC_SIZE.digits, 1500), 50);
}

// Every size: random puzzles of the default people and of one more (and of the fewest where
// that is fewer), then more guesses and unrelated ones. Nine and ten digits take far fewer:
// their reasoning takes a fifth of a second and most of a second a puzzle.
TEST(ReasoningOracle, EverySize) {
  struct Counts {
    int puzzles;    // per count of people
    int more;       // sets of more guesses than the default people
    int unrelated;  // sets of unrelated guesses
  };
  const std::array<Counts, MAX_CODE_LENGTH + 1> counts_of{{{},
                                                           {},
                                                           {},
                                                           {},
                                                           {150, 300, 300},
                                                           {150, 300, 300},
                                                           {150, 300, 300},
                                                           {150, 300, 300},
                                                           {30, 60, 100},
                                                           {6, 12, 100},
                                                           {2, 4, 100}}};
  RandomEngine engine = seeded_engine(20);
  std::cout << "digits  puzzles  more guesses (unique)  unrelated (unique)\n";
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const Counts counts = counts_of[static_cast<std::size_t>(length)];
    const std::set<int> people_counts{fewest_people(length), default_people(length),
                                      default_people(length) + 1};
    for (const int people : people_counts) {
      SCOPED_TRACE(std::to_string(length) + " digits, " + std::to_string(people) + " people");
      check_random_puzzles(engine, Size{length, people}, counts.puzzles);
    }
    SCOPED_TRACE(std::to_string(length) + " digits");
    const int more = check_more_guesses(engine, length, default_people(length) + 1, counts.more);
    const int unrelated = check_unrelated_guesses(engine, length, counts.unrelated);
    std::cout << std::setw(6) << length << std::setw(9)
              << counts.puzzles * static_cast<int>(people_counts.size()) << std::setw(8)
              << counts.more << " (" << std::setw(3) << more << ")" << std::setw(14)
              << counts.unrelated << " (" << std::setw(3) << unrelated << ")\n";
    EXPECT_GT(more, 0);  // the sets with one answer, whose paths are checked, really come up
  }
  std::cout << splits_checked << " splits on a place checked\n";
  EXPECT_GT(splits_checked, 0);
}

}  // namespace
}  // namespace safe_puzzle
