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

// "A 與 D" or "A and D"; "A、B 與 C" or "A, B and C".
std::string guess_names(const std::vector<int>& guesses, Language language) {
  std::string text;
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    if (index > 0) {
      const bool last = index + 1 == guesses.size();
      text += english(language) ? (last ? " and " : ", ") : (last ? " 與 " : "、");
    }
    text += guess_name(guesses[index]);
  }
  return text;
}

// The places of the step's cells of its first guess, left to right.
std::vector<int> first_guess_places(const Step& step) {
  std::vector<int> positions;
  for (const GuessCell& cell : step.cells) {
    if (cell.guess == step.guesses.front()) {
      positions.push_back(cell.position);
    }
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

// The place a step about places alone starts from: its first premise, or for a trial on a
// digit, which has none, the place it supposes a digit at.
int starting_place(const Step& step) {
  if (!step.premises.empty()) {
    return step.premises.front().position;
  }
  const auto* supposed = step.assumption ? std::get_if<DigitCandidate>(&*step.assumption) : nullptr;
  SAFE_PUZZLE_EXPECTS(supposed != nullptr);
  return supposed->position;
}

// Where to look: the guesses and the places of the first, or the place a rule about places
// alone starts from.
std::string where_to_look(const Step& step, Language language) {
  if (step.guesses.empty()) {
    // A count that leaves every place exactly one right guess (six digits, three people) names
    // no place to start from.
    if (step.premises.empty() && !step.assumption) {
      return english(language) ? "look at every place" : "看每一位";
    }
    const std::string place = places_words({starting_place(step)}, language);
    return english(language) ? "look at " + place : "看" + place;
  }
  const std::string first = guess_name(step.guesses.front());
  const std::vector<int> positions = first_guess_places(step);
  if (step.guesses.size() == 1) {
    if (positions.empty()) {
      return english(language) ? "look at " + first : "看 " + first;
    }
    return english(language) ? "look at " + first + "'s " + places_words(positions, language)
                             : "看 " + first + " 的" + places_words(positions, language);
  }
  const std::string names = guess_names(step.guesses, language);
  if (positions.empty()) {
    return english(language) ? "look at " + names : "看 " + names;
  }
  return english(language)
             ? "look at " + names + ", starting from " + first + "'s " +
                   places_words(positions, language)
             : "看 " + names + "，從 " + first + " 的" + places_words(positions, language) + "看起";
}

}  // namespace

std::string hint_pointer_text(const Step& step, Language language) {
  const std::string name{rule_name(step, language)};
  if (english(language)) {
    return "Use \u201c" + name + "\u201d: " + where_to_look(step, language) + ".";
  }
  return "用「" + name + "」，" + where_to_look(step, language) + "。";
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
