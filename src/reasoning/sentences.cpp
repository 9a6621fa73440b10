// The steps as sentences, in Traditional Chinese and in English. Every sentence is built from
// the step alone, so a front end can show a step without the puzzle at hand.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"
#include "puzzle/words.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

namespace {

// Steps hold guess numbers as int, counted from 0, while guess_label takes std::size_t; the cast
// relies on the number not being negative.
std::string guess_name(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

// The two places of a pair of neighbours, as a guess's case is written.
MatchMask neighbour_mask(const NeighbourBound& bound) {
  return static_cast<MatchMask>(3U << static_cast<unsigned>(bound.position));
}

struct Words {
  Language language;

  bool chinese() const { return language == Language::TraditionalChinese; }

  // "1、3" or "1 and 3", "1、3、6" or "1, 3 and 6": `last_joint` and `chinese_last` stand
  // before the last item, ", " and `chinese_between` between the others.
  template <typename Items, typename Text>
  std::string list(const Items& items, Text text, std::string_view last_joint,
                   std::string_view chinese_last = "、",
                   std::string_view chinese_between = "、") const {
    std::string joined;
    for (std::size_t index = 0; index < items.size(); ++index) {
      if (index > 0) {
        const bool last = index + 1 == items.size();
        joined += chinese() ? (last ? chinese_last : chinese_between)
                  : last    ? last_joint
                            : std::string_view{", "};
      }
      joined += text(items[index]);
    }
    return joined;
  }

  // Places each on its own, "第 1 位和第 3 位" or "place 1 and place 3", never written as a
  // guess's case is.
  std::string places(const std::vector<int>& positions) const {
    return places_words(positions, language);
  }

  // Goes through the list form so that one place is worded just as it is inside a longer list.
  std::string place(int position) const { return places({position}); }

  // A guess's case: "第 1 和第 3 位" or "places 1 and 3".
  std::string pair(MatchMask mask) const { return pair_words(mask, language); }

  // "第 1 和第 3 位或第 2 和第 5 位" or "places 1 and 3, or places 2 and 5".
  std::string pairs(const std::vector<Candidate>& candidates) const {
    // Candidates that are not pairs are dropped here, so the sentence names only the pairs of a
    // mixed list.
    std::vector<MatchMask> masks;
    for (const Candidate& candidate : candidates) {
      if (const auto* pair_candidate = std::get_if<PairCandidate>(&candidate)) {
        masks.push_back(pair_candidate->places);
      }
    }
    return list(
        masks, [this](MatchMask mask) { return pair(mask); }, ", or ", "或");
  }

  // "第 1 位是 5，第 3 位是 2" or "place 1 is 5 and place 3 is 2"; `is` false for "is not".
  // Each is a clause: Chinese joins them with ，, not 、.
  std::string digits(const std::vector<DigitCandidate>& facts, bool is) const {
    return list(
        facts,
        [this, is](const DigitCandidate& fact) {
          const std::string verb = chinese() ? (is ? "是 " : "不是 ") : (is ? " is " : " is not ");
          return place(fact.position) + verb + std::to_string(fact.digit);
        },
        " and ", "，", "，");
  }
};

// Keeps the order of the premises, and a place that stands in two premises comes out twice.
std::vector<int> positions_of_premises(const Step& step) {
  std::vector<int> positions;
  for (const DigitCandidate& premise : step.premises) {
    positions.push_back(premise.position);
  }
  return positions;
}

// A step may remove pairs as well as digits; the sentences that deny digits want only the latter,
// in the order the step holds them.
std::vector<DigitCandidate> removed_digits(const Step& step) {
  std::vector<DigitCandidate> digits;
  for (const Candidate& candidate : step.removes) {
    if (const auto* digit = std::get_if<DigitCandidate>(&candidate)) {
      digits.push_back(*digit);
    }
  }
  return digits;
}

// The guess a step is about stands first in `guesses`, and other_guesses takes the rest. The check
// comes before front(), which is undefined on an empty vector.
std::string first_guess(const Step& step) {
  SAFE_PUZZLE_EXPECTS(!step.guesses.empty());
  return guess_name(step.guesses.front());
}

std::string repeated_digit_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(!step.premises.empty());
  return say(Message::RepeatedDigitSentence, words.language,
             {first_guess(step), places_words(positions_of_premises(step), words.language),
              std::to_string(step.premises.front().digit)});
}

// The place, its number and the digit of a step's one premise, then its first guess if any.
std::string one_cell_text(const Step& step, const Words& words, Message message) {
  SAFE_PUZZLE_EXPECTS(step.premises.size() == 1);
  const DigitCandidate cell = step.premises.front();
  return say(message, words.language,
             {words.place(cell.position), std::to_string(cell.position + 1),
              std::to_string(cell.digit), step.guesses.empty() ? "" : first_guess(step)});
}

std::string digit_taken_text(const Step& step, const Words& words) {
  return one_cell_text(step, words, Message::DigitTakenSentence);
}

std::string digit_ruled_out_text(const Step& step, const Words& words) {
  return one_cell_text(step, words, Message::DigitRuledOutSentence);
}

std::string known_digit_text(const Step& step, const Words& words) {
  return one_cell_text(step, words, Message::KnownDigitSentence);
}

// "A 猜對的位置剩下的每種可能（第 1 和第 3 位、第 3 和第 5 位）" or "Every case left for A
// (places 1 and 3; places 3 and 5)": the cases listed when there are few.
std::string cases_left(const Step& step, const Words& words) {
  const std::vector<MatchMask>& cases = step.reason.cases;
  const std::string listed = cases.empty() ? ""
                                           : say(Message::CasesListed, words.language,
                                                 {cases_words(cases, words.language)});
  // Too many cases to list are said as a whole.
  const Message message = cases.empty()       ? Message::CasesLeftUnlisted
                          : cases.size() == 1 ? Message::CaseLeft
                                              : Message::EveryCaseLeft;
  return say(message, words.language, {first_guess(step), listed});
}

std::string right_in_every_case_text(const Step& step, const Words& words) {
  return say(Message::RightInEveryCaseSentence, words.language,
             {cases_left(step, words), places_words(positions_of_premises(step), words.language),
              words.digits(step.premises, true)});
}

std::string wrong_in_every_case_text(const Step& step, const Words& words) {
  return say(Message::WrongInEveryCaseSentence, words.language,
             {cases_left(step, words), places_words(positions_of_premises(step), words.language),
              words.digits(removed_digits(step), false)});
}

std::string other_guesses(const Step& step, const Words& words) {
  std::vector<int> others(step.guesses.begin() + 1, step.guesses.end());
  return words.list(others, guess_name, " and ", " 和 ");
}

std::string unsupported_pairs_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.guesses.size() >= 2);
  // When the step carries refutations, the whole sentence comes from compared_guesses_text; the
  // wording below, which only says that no case agrees, serves steps without them.
  if (!step.reason.refutations.empty()) {
    return compared_guesses_text(step, words.language);
  }
  const std::string pairs = words.pairs(step.removes);
  const std::string others = other_guesses(step, words);
  const bool several = step.removes.size() > 1;
  // With two guesses, the other one's cases need only agree with the supposed pair. With three or
  // more, the others' cases must also agree with each other, so the wording adds that. `several`
  // changes only the Chinese ending.
  const bool two = step.guesses.size() == 2;
  if (words.chinese()) {
    return "若 " + first_guess(step) + " 猜對的是" + pairs + "，" + others +
           (two ? " 剩下的可能沒有一種與之相符" : " 剩下的可能就湊不出彼此相符又與之相符的組合") +
           "，所以" + (several ? "都不是。" : "不是。");
  }
  return "If " + first_guess(step) + " were right at " + pairs + ", no case left for " + others +
         (two ? " would agree with that" : " would agree with that and with each other") + ", so " +
         first_guess(step) + " is not right there.";
}

// Words the supposition as a bare clause without a full stop, since trial_text sets it in the
// middle of a sentence. What is not a pair must be a digit, as std::get throws on any other
// alternative.
std::string assumption_text(const Candidate& assumed, const Words& words) {
  if (const auto* pair = std::get_if<PairCandidate>(&assumed)) {
    return words.chinese() ? guess_name(pair->guess) + " 猜對的是" + words.pair(pair->places)
                           : guess_name(pair->guess) + " is right at " + words.pair(pair->places);
  }
  const auto& digit = std::get<DigitCandidate>(assumed);
  return words.digits({digit}, true);
}

// "B 猜對的位置就沒有任何可能了" or "no case is left for B": where a supposition ends.
std::string dead_end_words(const DeadEnd& dead_end, const Words& words) {
  return dead_end.kind == DeadEnd::Kind::NoPairLeft
             ? say(Message::NoCaseLeftFor, words.language, {guess_name(dead_end.index)})
             : say(Message::NoDigitLeftAt, words.language, {words.place(dead_end.index)});
}

std::string trial_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.assumption.has_value() && step.dead_end.has_value());
  std::string assumed = assumption_text(*step.assumption, words);
  if (!step.premises.empty()) {
    std::vector<Digit> digits;
    for (const DigitCandidate& premise : step.premises) {
      digits.push_back(premise.digit);
    }
    const std::string listed = words.list(
        digits, [](Digit digit) { return std::to_string(digit); }, " and ", " 和 ");
    assumed += words.chinese() ? "（" + listed + "）" : " (" + listed + ")";
  }
  const std::string contradiction = dead_end_words(*step.dead_end, words);
  // A guess's letter stands apart from the Chinese before it, a place's "第" does not.
  const bool letter = std::holds_alternative<PairCandidate>(*step.assumption);
  return say(Message::TrialSentence, words.language,
             {(letter && words.chinese() ? " " : "") + assumed, contradiction});
}

// What every way of a split rules out, but the digits of the place itself: "A 猜對的不是第 1 和第
// 4 位，第 5 位不是 6" or "A is not right at places 1 and 4, and place 5 is not 6".
std::string split_removals(const Step& step, const Words& words) {
  const int position = step.premises.front().position;
  std::vector<std::string> parts;
  std::vector<int> guesses;
  for (const Candidate& candidate : step.removes) {
    if (const auto* pair = std::get_if<PairCandidate>(&candidate);
        pair != nullptr &&
        std::find(guesses.begin(), guesses.end(), pair->guess) == guesses.end()) {
      guesses.push_back(pair->guess);
    }
  }
  for (const int guess : guesses) {
    std::vector<Candidate> pairs;
    std::copy_if(step.removes.begin(), step.removes.end(), std::back_inserter(pairs),
                 [guess](const Candidate& candidate) {
                   const auto* pair = std::get_if<PairCandidate>(&candidate);
                   return pair != nullptr && pair->guess == guess;
                 });
    parts.push_back(words.chinese() ? guess_name(guess) + " 猜對的不是" + words.pairs(pairs)
                                    : guess_name(guess) + " is not right at " + words.pairs(pairs));
  }
  std::vector<DigitCandidate> digits;
  for (const DigitCandidate& digit : removed_digits(step)) {
    if (digit.position != position) {
      digits.push_back(digit);
    }
  }
  if (!digits.empty()) {
    parts.push_back(words.digits(digits, false));
  }
  return words.list(
      parts, [](const std::string& part) { return part; }, ", and ", "，", "，");
}

std::string split_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(!step.premises.empty() && step.premises.size() == step.branches.size());
  const int position = step.premises.front().position;
  std::vector<Digit> digits;
  for (const DigitCandidate& premise : step.premises) {
    digits.push_back(premise.digit);
  }
  const auto number = [](Digit digit) { return std::to_string(digit); };
  std::vector<std::string> parts;
  std::vector<Digit> dead;
  for (const SplitBranch& branch : step.branches) {
    if (branch.dead_end) {
      dead.push_back(branch.digit);
      parts.push_back(
          words.chinese()
              ? "是 " + number(branch.digit) + " 時，" + dead_end_words(*branch.dead_end, words)
              : "with " + number(branch.digit) + ", " + dead_end_words(*branch.dead_end, words));
    }
  }
  const std::string place = words.place(position);
  if (!dead.empty()) {
    // The ways that end, then what that makes of the place, as one clause.
    const std::string ends = words.list(
        parts, [](const std::string& part) { return part; }, "; ", "；", "；");
    parts = {ends + (words.chinese()
                         ? "，所以" + place + "不是 " + words.list(dead, number, "", "、")
                         : ", so " + place + " is not " + words.list(dead, number, " or "))};
  }
  const std::string others = split_removals(step, words);
  const auto standing = std::find_if(step.branches.begin(), step.branches.end(),
                                     [](const SplitBranch& branch) { return !branch.dead_end; });
  if (others.empty()) {
    // Only the place's own digits go.
  } else if (step.branches.size() - dead.size() > 1) {
    parts.push_back(words.chinese() ? "不論是哪一個，" + others : "either way, " + others);
  } else if (standing != step.branches.end()) {
    const std::string digit = number(standing->digit);
    parts.push_back(words.chinese() ? "是 " + digit + " 時推出的都成立"
                                    : "what follows from " + digit + " holds");
  }
  const std::string joined = words.list(
      parts, [](const std::string& part) { return part; }, "; ", "；", "；");
  if (words.chinese()) {
    return place + "只剩 " + words.list(digits, number, "", " 或 ") + "，" +
           (digits.size() == 2 ? "兩" : "三") + "種都試：" + joined + "。";
  }
  return "Place " + std::to_string(position + 1) + " can only be " +
         words.list(digits, number, " or ") + "; trying each: " + joined + ".";
}

// "A、C 都猜 1" or "A and C agree (on 1)": the groups of agreeing guesses the cells name, each
// a run of cells with one place and digit.
std::vector<std::string> agreements(const Step& step, const Words& words) {
  std::vector<std::string> groups;
  for (std::size_t first = 0; first < step.premises.size();) {
    std::size_t end = first;
    std::vector<int> members;
    while (end < step.premises.size() && step.premises[end] == step.premises[first]) {
      members.push_back(step.cells[end].guess);
      ++end;
    }
    const DigitCandidate fact = step.premises[first];
    if (members.size() < 2) {
      first = end;
      continue;  // a lone cell a pair of neighbours shares, said with the pair
    }
    const std::string names = words.list(members, guess_name, " and ", " 和 ");
    const std::string digit = std::to_string(fact.digit);
    std::string group = words.place(fact.position);
    group.append(words.chinese() ? " " : " (").append(names);
    group.append(words.chinese() ? " 都猜 " : " on ").append(digit);
    group.append(words.chinese() ? "" : ")");
    groups.push_back(std::move(group));
    first = end;
  }
  return groups;
}

// What the count leaves of a place of a pair of neighbours, the shorter way: "第 5 位是 3 或 6"
// or "place 5 is 3 or 6" by the digits it keeps, "第 5 位不是 4" or "place 5 is not 4" by those
// the step removes; nothing when it removes none there.
std::string digits_left_words(int position, DigitSet kept, const Step& step, const Words& words) {
  std::vector<Digit> removed;
  for (const DigitCandidate& digit : removed_digits(step)) {
    if (digit.position == position) {
      removed.push_back(digit.digit);
    }
  }
  std::vector<Digit> left;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    if (has_digit(kept, digit)) {
      left.push_back(digit);
    }
  }
  if (removed.empty()) {
    return {};
  }
  const bool by_kept = left.size() <= removed.size();
  const std::string listed = words.list(
      by_kept ? left : removed, [](Digit digit) { return std::to_string(digit); }, " or ",
      by_kept ? " 或 " : "、");
  if (words.chinese()) {
    return words.place(position) + (by_kept ? "是 " : "不是 ") + listed;
  }
  return words.place(position) + (by_kept ? " is " : " is not ") + listed;
}

// "第 5 和第 6 位合起來恰好有 3 人猜對，所以第 5 位是 3 或 6，第 6 位是 2 或 8" or "places 5 and
// 6 together are right in exactly 3 guesses, so place 5 is 3 or 6 and place 6 is 2 or 8".
std::string neighbours_conclusion(const NeighbourBound& bound, bool exact, const Step& step,
                                  const Words& words) {
  const std::string count = std::to_string(bound.fewest_right);
  std::vector<std::string> places;
  for (const std::string& place :
       {digits_left_words(bound.position, bound.digits_left, step, words),
        digits_left_words(bound.position + 1, bound.next_digits_left, step, words)}) {
    if (!place.empty()) {
      places.push_back(place);
    }
  }
  const std::string left = words.list(
      places, [](const std::string& place) { return place; }, " and ", "，", "，");
  if (words.chinese()) {
    return words.pair(neighbour_mask(bound)) + "合起來" + (exact ? "恰好" : "至少") + "有 " +
           count + " 人猜對，所以" + left;
  }
  return words.pair(neighbour_mask(bound)) + " together are right in " +
         (exact ? "exactly " : "at least ") + count + " guesses, so " + left;
}

// "A 在第 5 位猜 3、在第 6 位猜 2，兩位相鄰，A 不會都對，所以第 5 和第 6 位合起來最多有 3 人猜
// 對" or "A's 3 at place 5 and 2 at place 6 are neighbours, so A is not right at both and
// places 5 and 6 together hold at most 3 right guesses".
std::string neighbours_bound_words(const NeighbourBound& bound, const Words& words) {
  const Language language = words.language;
  const std::string pair = words.pair(neighbour_mask(bound));
  std::vector<std::string> reasons;
  reasons.reserve(bound.clashes.size());
  for (const NeighbourClash& clash : bound.clashes) {
    const std::string digit = std::to_string(clash.digit);
    if (clash.guess < 0) {
      reasons.push_back(say(Message::NeighboursNotBoth, language, {pair, digit}));
      continue;
    }
    reasons.push_back(say(Message::NeighbourGuessClash, language,
                          {guess_name(clash.guess), std::to_string(bound.position + 1), digit,
                           std::to_string(bound.position + 2), std::to_string(clash.next_digit)}));
  }
  // Two or more fewer: no other two digits there make up for the clashes.
  const bool others_fewer = bound.largest_groups - bound.most_right > 1;
  return say(Message::NeighboursHoldAtMost, language,
             {words.list(
                  reasons, [](const std::string& reason) { return reason; }, "; and ", "；", "；"),
              pair, std::to_string(bound.most_right),
              others_fewer ? say(Message::NoOtherDigitsMore, language) : std::string{},
              std::to_string(bound.largest_groups)});
}

// The places the count tells something new of, fixed ones apart, by the fewest right guesses
// they hold; then the places it leaves as they were, so that every place is accounted for.
std::string count_conclusion(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.tally.has_value());
  const Tally& tally = *step.tally;
  const bool exact = tally.most_right == tally.right_places;
  std::vector<DigitCandidate> fixed;
  for (const Candidate& candidate : step.fixes) {
    if (const auto* digit = std::get_if<DigitCandidate>(&candidate)) {
      fixed.push_back(*digit);
    }
  }
  const auto in_pair = [&tally](int position) {
    return std::any_of(tally.neighbours.begin(), tally.neighbours.end(),
                       [position](const NeighbourBound& bound) {
                         return bound.position == position || bound.position + 1 == position;
                       });
  };
  std::vector<bool> said(static_cast<std::size_t>(tally.places), false);
  std::vector<std::string> parts;
  std::vector<DigitCandidate> fixed_alone;
  std::copy_if(fixed.begin(), fixed.end(), std::back_inserter(fixed_alone),
               [&in_pair](const DigitCandidate& digit) { return !in_pair(digit.position); });
  if (!fixed_alone.empty()) {
    parts.push_back(words.digits(fixed_alone, true));
  }
  for (const DigitCandidate& digit : fixed_alone) {
    said[static_cast<std::size_t>(digit.position)] = true;
  }
  for (const NeighbourBound& bound : tally.neighbours) {
    const bool touched =
        std::any_of(step.removes.begin(), step.removes.end(), [&bound](const Candidate& candidate) {
          const auto* digit = std::get_if<DigitCandidate>(&candidate);
          return digit != nullptr &&
                 (digit->position == bound.position || digit->position == bound.position + 1);
        });
    if (touched) {
      parts.push_back(neighbours_conclusion(bound, exact, step, words));
      said[static_cast<std::size_t>(bound.position)] = true;
      said[static_cast<std::size_t>(bound.position) + 1] = true;
    }
  }
  const std::vector<DigitCandidate> removed = removed_digits(step);
  for (int fewest = 1; fewest <= tally.places; ++fewest) {
    std::vector<int> positions;
    for (int position = 0; position < tally.places; ++position) {
      const bool narrowed = std::any_of(
          removed.begin(), removed.end(),
          [position](const DigitCandidate& digit) { return digit.position == position; });
      if (narrowed && !said[static_cast<std::size_t>(position)] &&
          tally.fewest_right[static_cast<std::size_t>(position)] == fewest) {
        positions.push_back(position);
        said[static_cast<std::size_t>(position)] = true;
      }
    }
    if (positions.empty()) {
      continue;
    }
    const std::string count = std::to_string(fewest);
    const std::string places = numbered_places(positions, words.language);
    const bool several = positions.size() > 1;
    std::string part = places;
    if (words.chinese()) {
      part.append(several ? "每位都" : "")
          .append(exact ? "恰有 " : "至少有 ")
          .append(count)
          .append(" 人猜對，是那裡")
          .append(fewest == 1 ? "有人猜的數字之一" : "至少 " + count + " 人同猜的數字");
    } else {
      part.append(several ? " are each" : " is")
          .append(" right in ")
          .append(exact ? "exactly " : "at least ")
          .append(count)
          .append(fewest == 1 ? " guess" : " guesses")
          .append(several ? ", so each" : ", so it")
          .append(" holds a digit ")
          .append(fewest == 1 ? "guessed there" : "that " + count + " of them show there");
    }
    parts.push_back(std::move(part));
  }
  // The rest: a place that may be right in no guess, or one whose digits left all pass.
  for (const bool may_be_none : {true, false}) {
    std::vector<int> rest;
    for (int position = 0; position < tally.places; ++position) {
      if (!said[static_cast<std::size_t>(position)] &&
          (tally.fewest_right[static_cast<std::size_t>(position)] == 0) == may_be_none) {
        rest.push_back(position);
      }
    }
    if (rest.empty()) {
      continue;
    }
    const std::string places = numbered_places(rest, words.language);
    const bool several = rest.size() > 1;
    if (words.chinese()) {
      parts.push_back(
          places + (may_be_none ? (several ? "都可能沒人猜對" : "可能沒人猜對") : "沒有新的排除"));
    } else {
      parts.push_back(may_be_none
                          ? places + (several ? " may each" : " may") + " be right in no guess"
                          : "nothing new follows for " + places);
    }
  }
  std::string text;
  for (const std::string& part : parts) {
    text += (text.empty() ? "" : words.chinese() ? "；" : "; ") + part;
  }
  return text;
}

std::string counting_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.tally.has_value() && step.cells.size() == step.premises.size());
  const Tally& tally = *step.tally;
  const Language language = words.language;
  const std::vector<std::string> groups = agreements(step, words);
  std::string agreeing;
  if (groups.empty()) {
    agreeing = say(Message::NoneAgree, language);
  } else {
    // The groups hold 、 themselves: Chinese lists them with ，.
    std::string listed;
    for (std::size_t index = 0; index < groups.size(); ++index) {
      listed += index == 0                  ? ""
                : words.chinese()           ? "，"
                : index + 1 < groups.size() ? ", "
                                            : " and ";
      listed += groups[index];
    }
    agreeing = say(Message::AgreeOnlyAt, language, {listed});
  }
  const std::string right = std::to_string(tally.right_places);
  const std::string bound =
      tally.most_right == tally.right_places
          ? say(Message::JustThoseThereAre, language, {right})
          : say(Message::MoreThanThereAre, language,
                {right, std::to_string(tally.most_right - tally.right_places)});
  std::string neighbours;
  for (const NeighbourBound& pair : tally.neighbours) {
    neighbours += (neighbours.empty() ? ""
                   : words.chinese()  ? "；"
                                      : "; ") +
                  neighbours_bound_words(pair, words);
  }
  const std::string people = std::to_string(tally.right_places / REQUIRED_MATCHES);
  if (neighbours.empty()) {
    return say(Message::CountingSentence, language,
               {people, std::to_string(REQUIRED_MATCHES), right, std::to_string(tally.places),
                agreeing, std::to_string(tally.most_right), bound, count_conclusion(step, words)});
  }
  return say(
      Message::CountingNeighboursSentence, language,
      {people, std::to_string(REQUIRED_MATCHES), right, std::to_string(tally.places), agreeing,
       std::to_string(tally.most_right), bound, count_conclusion(step, words), neighbours});
}

}  // namespace

std::string repeated_digit_sentence(const Step& step, Language language) {
  return repeated_digit_text(step, Words{language});
}
std::string digit_taken_sentence(const Step& step, Language language) {
  return digit_taken_text(step, Words{language});
}
std::string digit_ruled_out_sentence(const Step& step, Language language) {
  return digit_ruled_out_text(step, Words{language});
}
std::string known_digit_sentence(const Step& step, Language language) {
  return known_digit_text(step, Words{language});
}
std::string right_in_every_case_sentence(const Step& step, Language language) {
  return right_in_every_case_text(step, Words{language});
}
std::string wrong_in_every_case_sentence(const Step& step, Language language) {
  return wrong_in_every_case_text(step, Words{language});
}
std::string counting_sentence(const Step& step, Language language) {
  return counting_text(step, Words{language});
}
std::string unsupported_pairs_sentence(const Step& step, Language language) {
  return unsupported_pairs_text(step, Words{language});
}
std::string trial_sentence(const Step& step, Language language) {
  return trial_text(step, Words{language});
}
std::string split_sentence(const Step& step, Language language) {
  return split_text(step, Words{language});
}
std::string split_branch_text(const Step& step, const SplitBranch& branch, Language language) {
  SAFE_PUZZLE_EXPECTS(!step.premises.empty());
  const Words words{language};
  const std::string place = words.place(step.premises.front().position);
  const std::string digit = std::to_string(branch.digit);
  return words.chinese() ? "若" + place + "是 " + digit + "："
                         : "If " + place + " is " + digit + ":";
}

}  // namespace safe_puzzle
