// The steps as sentences, in Traditional Chinese and in English. Every sentence is built from
// the step alone, so a front end can show a step without the puzzle at hand.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"
#include "puzzle/words.hpp"
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

namespace {

std::string guess_name(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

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

  std::string place(int position) const { return places({position}); }

  // A guess's case: "第 1 和第 3 位" or "places 1 and 3".
  std::string pair(MatchMask mask) const { return pair_words(mask, language); }

  // "第 1 和第 3 位或第 2 和第 5 位" or "places 1 and 3, or places 2 and 5".
  std::string pairs(const std::vector<Candidate>& candidates) const {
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

std::vector<int> positions_of_premises(const Step& step) {
  std::vector<int> positions;
  for (const DigitCandidate& premise : step.premises) {
    positions.push_back(premise.position);
  }
  return positions;
}

std::vector<DigitCandidate> removed_digits(const Step& step) {
  std::vector<DigitCandidate> digits;
  for (const Candidate& candidate : step.removes) {
    if (const auto* digit = std::get_if<DigitCandidate>(&candidate)) {
      digits.push_back(*digit);
    }
  }
  return digits;
}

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
  if (!step.reason.refutations.empty()) {
    return compared_guesses_text(step, words.language);
  }
  const std::string pairs = words.pairs(step.removes);
  const std::string others = other_guesses(step, words);
  const bool several = step.removes.size() > 1;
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

std::string assumption_text(const Candidate& assumed, const Words& words) {
  if (const auto* pair = std::get_if<PairCandidate>(&assumed)) {
    return words.chinese() ? guess_name(pair->guess) + " 猜對的是" + words.pair(pair->places)
                           : guess_name(pair->guess) + " is right at " + words.pair(pair->places);
  }
  const auto& digit = std::get<DigitCandidate>(assumed);
  return words.digits({digit}, true);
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
  const DeadEnd dead_end = *step.dead_end;
  const std::string contradiction =
      dead_end.kind == DeadEnd::Kind::NoPairLeft
          ? say(Message::NoCaseLeftFor, words.language, {guess_name(dead_end.index)})
          : say(Message::NoDigitLeftAt, words.language, {words.place(dead_end.index)});
  // A guess's letter stands apart from the Chinese before it, a place's "第" does not.
  const bool letter = std::holds_alternative<PairCandidate>(*step.assumption);
  return say(Message::TrialSentence, words.language,
             {(letter && words.chinese() ? " " : "") + assumed, contradiction});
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
  std::vector<bool> said(static_cast<std::size_t>(tally.places), false);
  std::vector<std::string> parts;
  if (!fixed.empty()) {
    parts.push_back(words.digits(fixed, true));
    for (const DigitCandidate& digit : fixed) {
      said[static_cast<std::size_t>(digit.position)] = true;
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
    if (words.chinese()) {
      parts.push_back(places + (several ? "每位都" : "") + (exact ? "恰有 " : "至少有 ") + count +
                      " 人猜對，是那裡" +
                      (fewest == 1 ? "有人猜的數字之一" : "至少 " + count + " 人同猜的數字"));
    } else {
      parts.push_back(places + (several ? " are each" : " is") + " right in " +
                      (exact ? "exactly " : "at least ") + count +
                      (fewest == 1 ? " guess" : " guesses") + (several ? ", so each" : ", so it") +
                      " holds a digit " +
                      (fewest == 1 ? "guessed there" : "that " + count + " of them show there"));
    }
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
  return say(Message::CountingSentence, language,
             {std::to_string(tally.right_places / REQUIRED_MATCHES),
              std::to_string(REQUIRED_MATCHES), right, std::to_string(tally.places), agreeing,
              std::to_string(tally.most_right), bound, count_conclusion(step, words)});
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

}  // namespace safe_puzzle
