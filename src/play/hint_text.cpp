#include "play/hint_text.hpp"

#include <algorithm>
#include <variant>
#include <vector>

#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"
// Until the reasoning names its rules itself.
#include "reasoning/reason_text.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

namespace {

bool english(Language language) { return language == Language::English; }

std::string guess_name(int guess) { return guess_label(static_cast<std::size_t>(guess)); }

// "A、B 和 C" or "A, B and C".
std::string guess_names(const std::vector<int>& guesses, Language language) {
  std::string text;
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    if (index > 0) {
      const bool last = index + 1 == guesses.size();
      text += english(language) ? (last ? " and " : ", ") : (last ? " 和 " : "、");
    }
    text += guess_name(guesses[index]);
  }
  return text;
}

// The place a step about places alone starts from: its first premise; for a trial on a digit,
// which has none, the place it supposes a digit at; for a count where no two guesses agree
// (two or three people over four or six places), which rests on no cell, the first place it
// narrows.
int starting_place(const Step& step) {
  if (!step.premises.empty()) {
    return step.premises.front().position;
  }
  if (const auto* supposed =
          step.assumption ? std::get_if<DigitCandidate>(&*step.assumption) : nullptr) {
    return supposed->position;
  }
  const auto* narrowed =
      step.removes.empty() ? nullptr : std::get_if<DigitCandidate>(&step.removes.front());
  SAFE_PUZZLE_EXPECTS(narrowed != nullptr);
  return narrowed->position;
}

std::string place_of(int position, Language language) { return places_words({position}, language); }

// The groups of guesses that agree, as the count names them: "第 2 位 A、C 都猜 1" or "place 2
// (A and C on 1)".
std::string agreeing_groups(const Step& step, Language language) {
  std::string text;
  for (std::size_t first = 0; first < step.premises.size() && first < step.cells.size();) {
    std::vector<int> members;
    std::size_t end = first;
    while (end < step.premises.size() && end < step.cells.size() &&
           step.premises[end] == step.premises[first]) {
      members.push_back(step.cells[end].guess);
      ++end;
    }
    const DigitCandidate fact = step.premises[first];
    const std::string digit = std::to_string(fact.digit);
    const std::string names = guess_names(members, language);
    if (!text.empty()) {
      text += english(language) ? (end == step.premises.size() ? " and " : ", ") : "，";
    }
    text += english(language)
                ? place_of(fact.position, language) + " (" + names + " on " + digit + ")"
                : place_of(fact.position, language) + " " + names + " 都猜 " + digit;
    first = end;
  }
  return text;
}

// The idea of the step and where it is seen, without what it settles.
std::string idea_of(const Step& step, Language language) {
  const bool en = english(language);
  const std::string first = step.guesses.empty() ? "" : guess_name(step.guesses.front());
  switch (step.rule) {
    case RuleId::Counting: {
      const std::string groups = agreeing_groups(step, language);
      if (groups.empty()) {
        return en ? "count the right places; no two guesses agree at any place"
                  : "數一數猜對的位置，沒有一位有兩人猜同一數字";
      }
      return en ? "count the right places; guesses agree only at " + groups
                : "數一數猜對的位置，只有" + groups;
    }
    case RuleId::RepeatedDigit: {
      SAFE_PUZZLE_EXPECTS(!step.premises.empty());
      const std::string digit = std::to_string(step.premises.front().digit);
      return en ? first + " has " + digit + " more than once; the code's digits all differ"
                : first + " 猜了不只一個 " + digit + "，而密碼的數字各不相同";
    }
    case RuleId::DigitTaken: {
      const std::string place = place_of(starting_place(step), language);
      return en ? place + " has one digit left: what does that mean for the other places?"
                : place + "只剩一個數字可填：其他位置呢？";
    }
    case RuleId::DigitRuledOut: {
      SAFE_PUZZLE_EXPECTS(!step.premises.empty());
      const DigitCandidate cell = step.premises.front();
      const std::string digit = std::to_string(cell.digit);
      return en ? place_of(cell.position, language) + " cannot be " + digit + ": who guessed " +
                      digit + " there?"
                : place_of(cell.position, language) + "不可能是 " + digit + "：誰在那裡猜 " +
                      digit + "？";
    }
    case RuleId::KnownDigit: {
      SAFE_PUZZLE_EXPECTS(!step.premises.empty());
      const DigitCandidate cell = step.premises.front();
      const std::string digit = std::to_string(cell.digit);
      return en ? place_of(cell.position, language) + " is known to be " + digit +
                      ": who guessed " + digit + " there?"
                : place_of(cell.position, language) + "已知是 " + digit + "：誰在那裡猜 " + digit +
                      "？";
    }
    case RuleId::RightInEveryCase:
    case RuleId::WrongInEveryCase: {
      const bool right = step.rule == RuleId::RightInEveryCase;
      const std::string cases =
          step.reason.cases.empty() ? "" : cases_words(step.reason.cases, language);
      if (en) {
        return "list the cases left for " + first + (cases.empty() ? "" : " (" + cases + ")") +
               (right ? ": which place is in all of them?" : ": which place is in none of them?");
      }
      return "列出 " + first + " 剩下的可能" + (cases.empty() ? "" : "（" + cases + "）") +
             (right ? "：哪一位每種都有？" : "：哪一位每種都沒有？");
    }
    case RuleId::TwoGuesses:
    case RuleId::ThreeGuesses: {
      const Refutation* refutation =
          step.reason.refutations.empty() ? nullptr : &step.reason.refutations.front();
      const auto* removed =
          step.removes.empty() ? nullptr : std::get_if<PairCandidate>(&step.removes.front());
      if (refutation == nullptr && removed == nullptr) {
        break;
      }
      const PairCandidate supposed = refutation != nullptr ? refutation->supposed : *removed;
      const std::string pair = pair_words(supposed.places, language);
      const std::string last = refutation != nullptr     ? guess_name(refutation->last)
                               : step.guesses.size() > 1 ? guess_name(step.guesses.back())
                                                         : std::string{};
      const std::string through = refutation != nullptr && refutation->middle >= 0
                                      ? guess_name(refutation->middle)
                                      : std::string{};
      const std::string who = guess_name(supposed.guess);
      if (en) {
        return "suppose " + who + " is right at " + pair +
               (through.empty() ? "" : ", see what that leaves " + through + ",") +
               " and look for a case left for " + last;
      }
      return "假設 " + who + " 猜對" + pair +
             (through.empty() ? "" : "，看 " + through + " 還能怎樣") + "，再找 " + last +
             " 還剩的可能";
    }
    case RuleId::Trial:
      break;
  }
  if (step.assumption.has_value()) {
    if (const auto* pair = std::get_if<PairCandidate>(&*step.assumption)) {
      return en ? "try supposing " + guess_name(pair->guess) + " is right at " +
                      pair_words(pair->places, language) + " and follow it through"
                : "試著假設 " + guess_name(pair->guess) + " 猜對" +
                      pair_words(pair->places, language) + "，一路推下去";
    }
    const auto& digit = std::get<DigitCandidate>(*step.assumption);
    return en ? "try supposing " + place_of(digit.position, language) + " is " +
                    std::to_string(digit.digit) + " and follow it through"
              : "試著假設" + place_of(digit.position, language) + "是 " +
                    std::to_string(digit.digit) + "，一路推下去";
  }
  const std::string place = place_of(starting_place(step), language);
  return en ? "look at " + place : "看" + place;
}

}  // namespace

std::string hint_pointer_text(const Step& step, Language language) {
  const std::string name{rule_name(step, language)};
  const std::string idea = idea_of(step, language);
  if (english(language)) {
    return "Use \u201c" + name + "\u201d: " + idea + (idea.back() == '?' ? "" : ".");
  }
  const bool asks = idea.size() >= 3 && idea.compare(idea.size() - 3, 3, "？") == 0;
  return "用「" + name + "」：" + idea + (asks ? "" : "。");
}

std::string hint_step_head(const HintedStep& hinted, Language language) {
  const std::string number = std::to_string(hinted.number);
  const std::string name{rule_name(hinted.step, language)};
  return english(language) ? "Step " + number + " (" + name + "): "
                           : "步驟 " + number + "（" + name + "）：";
}

std::string wrong_mark_text(const HintWrongMark& wrong, const Puzzle& puzzle, Language language) {
  const GuessCell cell = wrong.cell;
  SAFE_PUZZLE_EXPECTS(cell.guess >= 0 && cell.guess < static_cast<int>(puzzle.guesses.size()) &&
                      cell.position >= 0 && cell.position < puzzle.code.length());
  const std::string digit = std::to_string(puzzle.guesses[cell.guess][cell.position]);
  const std::string place = places_words({cell.position}, language);
  const bool right = wrong.mark == Mark::Right;
  if (english(language)) {
    return guess_name(cell.guess) + "'s " + digit + " at " + place + " is marked " +
           (right ? "right, but it is wrong." : "wrong, but it is right.");
  }
  return guess_name(cell.guess) + " 在" + place + "的 " + digit + " 標了「" +
         (right ? "對」，但它其實不對。" : "錯」，但它其實是對的。");
}

std::string marks_settle_text(Language language) {
  return english(language) ? "Your marks already leave one code: type it."
                           : "您的標記已經只剩一個密碼了，請輸入它。";
}

}  // namespace safe_puzzle
