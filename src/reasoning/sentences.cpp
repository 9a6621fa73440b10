// The steps as sentences, in Traditional Chinese and in English. Every sentence is built from
// the step alone, so a front end can show a step without the puzzle at hand.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

namespace {

std::string guess_name(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

struct Words {
  Language language;

  bool chinese() const { return language == Language::TraditionalChinese; }

  // "1、3" or "1 and 3", "1、3、6" or "1, 3 and 6".
  // `last_joint` stands before the last item in English, `chinese_joint` between any two.
  template <typename Items, typename Text>
  std::string list(const Items& items, Text text, std::string_view last_joint,
                   std::string_view chinese_joint = "、") const {
    std::string joined;
    for (std::size_t index = 0; index < items.size(); ++index) {
      if (index > 0) {
        joined += chinese()                   ? chinese_joint
                  : index + 1 == items.size() ? last_joint
                                              : std::string_view{", "};
      }
      joined += text(items[index]);
    }
    return joined;
  }

  // "第 1、3 位" or "places 1 and 3".
  std::string places(const std::vector<int>& positions) const {
    if (chinese()) {
      return places_text(std::span<const int>{positions});
    }
    const std::string numbers = list(
        positions, [](int position) { return std::to_string(position + 1); }, " and ");
    return (positions.size() == 1 ? "place " : "places ") + numbers;
  }

  std::string place(int position) const { return places({position}); }

  std::string pair(MatchMask mask) const { return places(positions_of(mask)); }

  // "第 1、3 位或第 2、5 位" or "places 1 and 3, or places 2 and 5".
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

  // "第 1 位是 5、第 3 位是 2" or "place 1 is 5 and place 3 is 2"; `is` false for "is not".
  std::string digits(const std::vector<DigitCandidate>& facts, bool is) const {
    return list(
        facts,
        [this, is](const DigitCandidate& fact) {
          const std::string verb = chinese() ? (is ? "是 " : "不是 ") : (is ? " is " : " is not ");
          return place(fact.position) + verb + std::to_string(fact.digit);
        },
        " and ");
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
  const std::string digit = std::to_string(step.premises.front().digit);
  const std::string places = places_words(positions_of_premises(step), words.language);
  if (words.chinese()) {
    return first_guess(step) + " 在" + places + "都猜 " + digit +
           "，而密碼的數字各不相同，所以其中最多只有一位猜對。";
  }
  return first_guess(step) + " has " + digit + " at " + places +
         ", and the code's digits are all different, so at most one of them is right.";
}

std::string digit_taken_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.premises.size() == 1);
  const DigitCandidate known = step.premises.front();
  const std::string digit = std::to_string(known.digit);
  if (words.chinese()) {
    return words.place(known.position) + "只剩 " + digit + " 可填，所以其他位置都不是 " + digit +
           "。";
  }
  return "Place " + std::to_string(known.position + 1) + " can only be " + digit +
         ", so no other place is " + digit + ".";
}

std::string digit_ruled_out_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.premises.size() == 1);
  const DigitCandidate cell = step.premises.front();
  const std::string digit = std::to_string(cell.digit);
  const std::string place = words.place(cell.position);
  if (words.chinese()) {
    return place + "不可能是 " + digit + "，所以 " + first_guess(step) + " 在" + place + "猜的 " +
           digit + " 不對。";
  }
  return "Place " + std::to_string(cell.position + 1) + " cannot be " + digit + ", so " +
         first_guess(step) + "'s " + digit + " at " + place + " is not right.";
}

std::string known_digit_text(const Step& step, const Words& words) {
  SAFE_PUZZLE_EXPECTS(step.premises.size() == 1);
  const DigitCandidate cell = step.premises.front();
  const std::string digit = std::to_string(cell.digit);
  const std::string place = words.place(cell.position);
  if (words.chinese()) {
    return place + "已知是 " + digit + "，正是 " + first_guess(step) + " 在那裡猜的數字，所以" +
           place + "是 " + first_guess(step) + " 猜對的位置之一。";
  }
  return "Place " + std::to_string(cell.position + 1) + " is known to be " + digit + ", as " +
         first_guess(step) + " has it, so " + place + " is one of " + first_guess(step) +
         "'s right places.";
}

// "A 剩下的可能（第 1 和第 3 位、第 3 和第 5 位）" or "the cases left for A (places 1 and 3;
// places 3 and 5)": the cases listed when there are few.
std::string cases_left(const Step& step, const Words& words) {
  const std::vector<MatchMask>& cases = step.reason.cases;
  if (words.chinese()) {
    return first_guess(step) + " 猜對的位置剩下的" + (cases.size() > 1 ? "每種" : "") + "可能" +
           (cases.empty() ? "" : "（" + cases_words(cases, words.language) + "）");
  }
  return (cases.size() == 1 ? "The case left for " : "Every case left for ") + first_guess(step) +
         (cases.empty() ? "" : " (" + cases_words(cases, words.language) + ")");
}

std::string right_in_every_case_text(const Step& step, const Words& words) {
  const std::string places = places_words(positions_of_premises(step), words.language);
  const std::string facts = words.digits(step.premises, true);
  if (words.chinese()) {
    return cases_left(step, words) + "都含" + places + "，所以" + facts + "。";
  }
  return cases_left(step, words) + (step.reason.cases.size() == 1 ? " includes " : " includes ") +
         places + ", so " + facts + ".";
}

std::string wrong_in_every_case_text(const Step& step, const Words& words) {
  const std::string places = places_words(positions_of_premises(step), words.language);
  const std::string facts = words.digits(removed_digits(step), false);
  if (words.chinese()) {
    return cases_left(step, words) + "都不含" + places + "，所以" + facts + "。";
  }
  return cases_left(step, words) + " leaves out " + places + ", so " + facts + ".";
}

std::string other_guesses(const Step& step, const Words& words) {
  std::vector<int> others(step.guesses.begin() + 1, step.guesses.end());
  return words.list(others, guess_name, " and ");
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
  const std::string assumed = assumption_text(*step.assumption, words);
  const DeadEnd dead_end = *step.dead_end;
  const bool guess = dead_end.kind == DeadEnd::Kind::NoPairLeft;
  if (words.chinese()) {
    const std::string contradiction =
        guess ? guess_name(dead_end.index) + " 猜對的位置就沒有任何可能了"
              : words.place(dead_end.index) + "就沒有數字可填了";
    // A guess's letter stands apart from the Chinese before it, a place's "第" does not.
    const char* space = std::holds_alternative<PairCandidate>(*step.assumption) ? " " : "";
    return "試一種情況：假設" + (space + assumed) + "，照前面的推理推下去，" + contradiction +
           "，所以這個假設不成立。";
  }
  const std::string contradiction = guess ? "no case is left for " + guess_name(dead_end.index)
                                          : words.place(dead_end.index) + " is left with no digit";
  return "Try a case: suppose " + assumed + "; following the reasoning above, " + contradiction +
         ", so that supposition is false.";
}

using SentenceOf = std::string (*)(const Step& step, const Words& words);

// The sentence of each rule, by the rule's id.
constexpr std::array<std::pair<std::string_view, SentenceOf>, 9> SENTENCES{{
    {"repeated-digit", repeated_digit_text},
    {"digit-taken", digit_taken_text},
    {"digit-ruled-out", digit_ruled_out_text},
    {"known-digit", known_digit_text},
    {"right-in-every-case", right_in_every_case_text},
    {"wrong-in-every-case", wrong_in_every_case_text},
    {"two-guesses", unsupported_pairs_text},
    {"three-guesses", unsupported_pairs_text},
    {"trial", trial_text},
}};

}  // namespace

std::string step_text(const Step& step, Language language) {
  for (const auto& [rule, sentence_of] : SENTENCES) {
    if (rule == step.rule) {
      // Every sentence but this one leaves the digits it fixes unsaid.
      const bool digits_said = rule == "right-in-every-case";
      return sentence_of(step, Words{language}) + fixes_text(step, language, digits_said);
    }
  }
  SAFE_PUZZLE_EXPECTS(false && "a step of a rule without a sentence");
  return std::string{step.rule};
}

}  // namespace safe_puzzle
