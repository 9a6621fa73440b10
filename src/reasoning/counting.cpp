// Counting right places. Four guesses with two right places each make 8 right places, and the
// code has only 7 places; at a place, the guesses right there all show the code's digit. So
// the places' right guesses add up to 8, and a place holds at most as many as its largest
// group of guesses showing one digit there (those that may still be right there). Were the
// largest groups to add up to 8 + s, a place would hold at least its largest group less s:
// the others hold at most theirs. A place that holds at least n right guesses is a digit that
// n of them show there.
//
// 8132507 7814953 6193048 5379460: only at place 2 do two guesses agree (A and C on 1), so the
// largest groups add up to 8 = 2 + 6 x 1; place 2 holds both A and C, so it is 1, and every
// other place holds exactly one right guess, so it is one of the digits guessed there.
#include <algorithm>

#include "puzzle/rules.hpp"
#include "reasoning/deductions.hpp"

namespace safe_puzzle {

namespace {

// Whether the guess shows `digit` at `position`, the place may hold it, and the guess may
// still be right there: a member of the place's group of that digit.
bool in_group(const Knowledge& knowledge, std::size_t guess, int position, Digit digit) {
  if (knowledge.guesses[guess][position] != digit ||
      !has_digit(knowledge.digits[position], digit)) {
    return false;
  }
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (((knowledge.pairs[guess] >> static_cast<unsigned>(index)) & 1U) != 0U &&
        has_place(pairs_of(knowledge).masks[index], position)) {
      return true;
    }
  }
  return false;
}

int group_size(const Knowledge& knowledge, int position, Digit digit) {
  int size = 0;
  for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
    size += in_group(knowledge, guess, position, digit) ? 1 : 0;
  }
  return size;
}

int largest_group(const Knowledge& knowledge, int position) {
  int largest = 0;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    largest = std::max(largest, group_size(knowledge, position, digit));
  }
  return largest;
}

}  // namespace

Tally count_right_places(const Knowledge& knowledge) {
  Tally tally;
  tally.places = knowledge.length;
  tally.right_places = static_cast<int>(knowledge.guesses.size()) * REQUIRED_MATCHES;
  std::array<int, MAX_CODE_LENGTH> largest{};
  for (int position = 0; position < knowledge.length; ++position) {
    largest[position] = largest_group(knowledge, position);
    tally.most_right += largest[position];
  }
  const int slack = tally.most_right - tally.right_places;
  for (int position = 0; position < knowledge.length; ++position) {
    tally.fewest_right[position] = std::max(0, largest[position] - slack);
  }
  return tally;
}

std::optional<Step> find_counting(const Knowledge& knowledge) {
  const Tally tally = count_right_places(knowledge);
  if (tally.most_right < tally.right_places) {
    return std::nullopt;  // no code fits: a place is left with no digit or a guess with no pair
  }
  Step step;
  step.rule = RuleId::Counting;
  step.level = rule_row(RuleId::Counting).level;
  for (int position = 0; position < knowledge.length; ++position) {
    const int fewest = tally.fewest_right[position];
    for (Digit digit = 0; digit < DIGIT_COUNT && fewest > 0; ++digit) {
      if (has_digit(knowledge.digits[position], digit) &&
          group_size(knowledge, position, digit) < fewest) {
        step.removes.emplace_back(DigitCandidate{position, digit});
      }
    }
  }
  if (step.removes.empty()) {
    return std::nullopt;
  }
  // The cells of the places' largest groups where guesses agree: what the count rests on.
  for (int position = 0; position < knowledge.length; ++position) {
    const int largest = largest_group(knowledge, position);
    for (Digit digit = 0; digit < DIGIT_COUNT && largest > 1; ++digit) {
      if (group_size(knowledge, position, digit) != largest) {
        continue;
      }
      for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
        if (in_group(knowledge, guess, position, digit)) {
          step.cells.push_back(GuessCell{static_cast<int>(guess), position});
          step.premises.push_back(DigitCandidate{position, digit});
        }
      }
    }
  }
  step.tally = tally;
  return step;
}

}  // namespace safe_puzzle
