// Counting right places. Four guesses with two right places each make 8 right places, and the
// code has only 7 places; at a place, the guesses right there all show the code's digit. So
// the places' right guesses add up to 8, and a place holds at most as many as its largest
// group of guesses showing one digit there (those that may still be right there). Two
// neighbouring places hold fewer together when each largest group of one clashes with each of
// the other: a guess in both is right at one of them at most, and one digit is at one place
// only; then they hold at most what the two digits that most guesses show there make. Were these
// bounds to add up to 8 + s, a place would hold at least its largest group less s, and a pair of
// neighbours at least its bound less s: the others hold at most theirs. A place that holds at least
// n right guesses is a digit that n of them show there; a pair of neighbours that holds n keeps the
// digits of the combinations that n guesses show.
//
// 8132507 7814953 6193048 5379460: only at place 2 do two guesses agree (A and C on 1), so the
// largest groups add up to 8 = 2 + 6 x 1; place 2 holds both A and C, so it is 1, and every
// other place holds exactly one right guess, so it is one of the digits guessed there.
// 5486321 9143728 0374689 7019346: A and D agree on 3 at place 5, A and B on 2 at place 6, 9 in
// all; A is not right at both neighbours, so places 5 and 6 hold 3 at most and all places 8,
// exactly the 8 there are.
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "puzzle/rules.hpp"
#include "reasoning/deductions.hpp"

namespace safe_puzzle {

namespace {

// The places each guess may still be right at, found once per count.
std::vector<MatchMask> open_places(const Knowledge& knowledge) {
  std::vector<MatchMask> open(knowledge.guesses.size(), 0);
  for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
    for (int index = 0; index < pairs_of(knowledge).count; ++index) {
      if (has_pair(knowledge.pairs[guess], index)) {
        open[guess] = static_cast<MatchMask>(open[guess] | pairs_of(knowledge).masks[index]);
      }
    }
  }
  return open;
}

using DigitPairCounts = std::array<std::array<int, DIGIT_COUNT>, DIGIT_COUNT>;

// The state with what a count looks at: which guesses may still be right where, and the size of
// every group, counted once per count rather than once per question.
struct Groups {
  const Knowledge& knowledge;
  std::vector<MatchMask> open = open_places(knowledge);
  std::array<std::array<int, DIGIT_COUNT>, MAX_CODE_LENGTH> sizes = group_sizes();
  std::array<int, MAX_CODE_LENGTH> largest = largest_groups();

  // Whether the guess shows `digit` at `position`, the place may hold it, and the guess may
  // still be right there: a member of the place's group of that digit.
  bool in_group(std::size_t guess, int position, Digit digit) const {
    return knowledge.guesses[guess][position] == digit &&
           has_digit(knowledge.digits[position], digit) && has_place(open[guess], position);
  }

  // A guess is in one group of a place at most, that of its own digit there.
  std::array<std::array<int, DIGIT_COUNT>, MAX_CODE_LENGTH> group_sizes() const {
    std::array<std::array<int, DIGIT_COUNT>, MAX_CODE_LENGTH> counted{};
    for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
      for (int position = 0; position < knowledge.length; ++position) {
        const Digit digit = knowledge.guesses[guess][position];
        counted[position][digit] += in_group(guess, position, digit) ? 1 : 0;
      }
    }
    return counted;
  }

  std::array<int, MAX_CODE_LENGTH> largest_groups() const {
    std::array<int, MAX_CODE_LENGTH> most{};
    for (int position = 0; position < knowledge.length; ++position) {
      most[position] = *std::max_element(sizes[position].begin(), sizes[position].end());
    }
    return most;
  }

  int group_size(int position, Digit digit) const { return sizes[position][digit]; }

  int largest_group(int position) const { return largest[position]; }

  // Per digit of `position` and digit of the next place, the guesses in both groups.
  DigitPairCounts in_both(int position) const {
    DigitPairCounts both{};
    for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
      const Digit digit = knowledge.guesses[guess][position];
      const Digit next_digit = knowledge.guesses[guess][position + 1];
      both[digit][next_digit] +=
          in_group(guess, position, digit) && in_group(guess, position + 1, next_digit) ? 1 : 0;
    }
    return both;
  }

  // The right guesses two neighbouring places hold together with `digit` and `next_digit`: no
  // guess is right at both, and one digit is never at both. `both` is in_both(position).
  int together(const DigitPairCounts& both, int position, Digit digit, Digit next_digit) const {
    if (digit == next_digit) {
      return 0;
    }
    return sizes[position][digit] + sizes[position + 1][next_digit] - both[digit][next_digit];
  }

  // The first guess in the group of `digit` at `position` and of `next_digit` at the next place,
  // or -1.
  int shared(int position, Digit digit, Digit next_digit) const {
    for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
      if (in_group(guess, position, digit) && in_group(guess, position + 1, next_digit)) {
        return static_cast<int>(guess);
      }
    }
    return -1;
  }
};

// Whether every largest group of `position` clashes with every largest group of the next place
// (see NeighbourClash); the clashes, one per combination, when they do.
std::optional<std::vector<NeighbourClash>> neighbour_clashes(
    const Groups& groups, int position, const std::array<int, MAX_CODE_LENGTH>& largest) {
  std::vector<NeighbourClash> clashes;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    const int size = groups.group_size(position, digit);
    if (size != largest[position] || size == 0) {
      continue;
    }
    for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
      const int next_size = groups.group_size(position + 1, next_digit);
      if (next_size != largest[position + 1] || next_size == 0) {
        continue;
      }
      NeighbourClash clash{digit, next_digit, -1};
      if (digit != next_digit) {
        clash.guess = groups.shared(position, digit, next_digit);
        if (clash.guess < 0) {
          return std::nullopt;  // these two groups may both be right
        }
      }
      clashes.push_back(clash);
    }
  }
  if (clashes.empty()) {
    return std::nullopt;
  }
  return clashes;
}

// The pairs of neighbouring places whose largest groups all clash, as many as the line of
// places allows without a place in two: each makes the count one smaller.
std::vector<NeighbourBound> neighbour_bounds(const Groups& groups,
                                             const std::array<int, MAX_CODE_LENGTH>& largest) {
  const Knowledge& knowledge = groups.knowledge;
  std::vector<std::optional<std::vector<NeighbourClash>>> clashing(
      static_cast<std::size_t>(std::max(0, knowledge.length - 1)));
  for (int position = 0; position + 1 < knowledge.length; ++position) {
    clashing[position] = neighbour_clashes(groups, position, largest);
  }
  // What each pair of neighbours holds at most together, and how many fewer that is than its
  // two largest groups: one at least where every combination of them clashes, more where no
  // other two digits make up for it.
  std::array<int, MAX_CODE_LENGTH> together{};
  std::array<int, MAX_CODE_LENGTH> saved{};
  for (int position = 0; position + 1 < knowledge.length; ++position) {
    if (!clashing[position]) {
      continue;
    }
    const DigitPairCounts both = groups.in_both(position);
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
        if (has_digit(knowledge.digits[position], digit) &&
            has_digit(knowledge.digits[position + 1], next_digit)) {
          together[position] =
              std::max(together[position], groups.together(both, position, digit, next_digit));
        }
      }
    }
    saved[position] = largest[position] + largest[position + 1] - together[position];
  }
  // most[i]: the most the pairs among the first i places save, no place in two.
  std::array<int, MAX_CODE_LENGTH + 1> most{};
  for (int end = 2; end <= knowledge.length; ++end) {
    most[end] = std::max(most[end - 1], most[end - 2] + saved[end - 2]);
  }
  std::vector<NeighbourBound> bounds;
  for (int end = knowledge.length; end >= 2;) {
    if (most[end] == most[end - 1]) {
      --end;
      continue;
    }
    NeighbourBound bound;
    bound.position = end - 2;
    bound.largest_groups = largest[end - 2] + largest[end - 1];
    bound.most_right = together[end - 2];
    bound.clashes = std::move(*clashing[end - 2]);
    bounds.push_back(std::move(bound));
    end -= 2;
  }
  std::reverse(bounds.begin(), bounds.end());
  return bounds;
}

const NeighbourBound* bound_of(const Tally& tally, int position) {
  for (const NeighbourBound& bound : tally.neighbours) {
    if (bound.position == position || bound.position + 1 == position) {
      return &bound;
    }
  }
  return nullptr;
}

}  // namespace

namespace {

Tally count_with(const Groups& groups) {
  const Knowledge& knowledge = groups.knowledge;
  Tally tally;
  tally.places = knowledge.length;
  tally.right_places = static_cast<int>(knowledge.guesses.size()) * REQUIRED_MATCHES;
  std::array<int, MAX_CODE_LENGTH> largest{};
  for (int position = 0; position < knowledge.length; ++position) {
    largest[position] = groups.largest_group(position);
    tally.largest_sum += largest[position];
  }
  tally.neighbours = neighbour_bounds(groups, largest);
  tally.most_right = tally.largest_sum;
  for (const NeighbourBound& bound : tally.neighbours) {
    tally.most_right -= bound.largest_groups - bound.most_right;
  }
  const int slack = tally.most_right - tally.right_places;
  for (int position = 0; position < knowledge.length; ++position) {
    tally.fewest_right[position] = std::max(0, largest[position] - slack);
  }
  for (NeighbourBound& bound : tally.neighbours) {
    const int first = bound.position;
    const int second = first + 1;
    bound.fewest_right = std::max(0, bound.most_right - slack);
    tally.fewest_right[first] = std::max(0, bound.fewest_right - largest[second]);
    tally.fewest_right[second] = std::max(0, bound.fewest_right - largest[first]);
    const DigitPairCounts both = groups.in_both(first);
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      for (Digit next_digit = 0; next_digit < DIGIT_COUNT; ++next_digit) {
        if (has_digit(knowledge.digits[first], digit) &&
            has_digit(knowledge.digits[second], next_digit) && digit != next_digit &&
            groups.together(both, first, digit, next_digit) >= bound.fewest_right) {
          bound.digits_left = static_cast<DigitSet>(bound.digits_left | digit_bit(digit));
          bound.next_digits_left =
              static_cast<DigitSet>(bound.next_digits_left | digit_bit(next_digit));
        }
      }
    }
  }
  return tally;
}

}  // namespace

Tally count_right_places(const Knowledge& knowledge) { return count_with(Groups{knowledge}); }

std::optional<Step> find_counting(const Knowledge& knowledge) {
  const Groups groups{knowledge};
  const Tally tally = count_with(groups);
  if (tally.most_right < tally.right_places) {
    return std::nullopt;  // no code fits: a place is left with no digit or a guess with no pair
  }
  Step step;
  step.rule = RuleId::Counting;
  step.level = rule_row(RuleId::Counting).level;
  for (int position = 0; position < knowledge.length; ++position) {
    const NeighbourBound* bound = bound_of(tally, position);
    const DigitSet kept = bound == nullptr              ? ALL_DIGITS
                          : bound->position == position ? bound->digits_left
                                                        : bound->next_digits_left;
    const int fewest = tally.fewest_right[position];
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (has_digit(knowledge.digits[position], digit) &&
          (groups.group_size(position, digit) < fewest || !has_digit(kept, digit))) {
        step.removes.emplace_back(DigitCandidate{position, digit});
      }
    }
  }
  if (step.removes.empty()) {
    return std::nullopt;
  }
  // The cells of the places' largest groups where guesses agree, then those of the guesses a
  // pair of neighbours shares: what the count rests on.
  const auto name = [&step, &knowledge](int guess, int position) {
    const GuessCell cell{guess, position};
    if (std::find(step.cells.begin(), step.cells.end(), cell) == step.cells.end()) {
      step.cells.push_back(cell);
      step.premises.push_back(DigitCandidate{position, knowledge.guesses[guess][position]});
    }
  };
  for (int position = 0; position < knowledge.length; ++position) {
    const int largest = groups.largest_group(position);
    for (Digit digit = 0; digit < DIGIT_COUNT && largest > 1; ++digit) {
      if (groups.group_size(position, digit) != largest) {
        continue;
      }
      for (std::size_t guess = 0; guess < knowledge.guesses.size(); ++guess) {
        if (groups.in_group(guess, position, digit)) {
          name(static_cast<int>(guess), position);
        }
      }
    }
  }
  for (const NeighbourBound& bound : tally.neighbours) {
    for (const NeighbourClash& clash : bound.clashes) {
      if (clash.guess >= 0) {
        name(clash.guess, bound.position);
        name(clash.guess, bound.position + 1);
      }
    }
  }
  step.tally = tally;
  return step;
}

}  // namespace safe_puzzle
