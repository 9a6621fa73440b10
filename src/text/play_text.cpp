#include "text/play_text.hpp"

#include "play/hint_text.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/rules.hpp"
#include "text/explanation.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

namespace {

std::string required_matches() { return std::to_string(REQUIRED_MATCHES); }

std::string english_misfit_text(std::size_t index, const Guess& guess, const GuessFit& fit) {
  const std::size_t count = positions_of(fit.matches).size();
  const std::string places = fit.matches == 0 ? "" : places_text(fit.matches, Language::English);
  std::string text = guess_label(index) + " guesses " + digits_to_string(guess) + ": ";
  switch (fit.verdict) {
    case FitVerdict::TooFewMatches:
      if (count == 0) {
        text += "no digit in the right place; it should have " + required_matches() + ".\n";
      } else {
        text += "only " + std::to_string(count) + (count == 1 ? " digit" : " digits") +
                " in the right place (" + places + "); it should have " + required_matches() +
                ".\n";
      }
      break;
    case FitVerdict::TooManyMatches:
      text += std::to_string(count) + " digits in the right place (" + places +
              "); it should have only " + required_matches() + ".\n";
      break;
    case FitVerdict::NeighbouringMatches:
      text += "its " + std::to_string(count) + " digits in the right place are neighbours (" +
              places + "), which they may not be.\n";
      break;
    case FitVerdict::Fits:
      break;
  }
  return text;
}

// How the player's code fails one guess, in the words of the statement.
std::string misfit_text(std::size_t index, const Guess& guess, const GuessFit& fit,
                        Language language) {
  if (language == Language::English) {
    return english_misfit_text(index, guess, fit);
  }
  const std::string count = std::to_string(positions_of(fit.matches).size());
  std::string text = guess_label(index) + " 猜 " + digits_to_string(guess) + "：";
  switch (fit.verdict) {
    case FitVerdict::TooFewMatches:
      if (fit.matches == 0) {
        text += "沒有任何數字在正確的位置，應有 " + required_matches() + " 個。\n";
      } else {
        text += "只有 " + count + " 個數字在正確的位置（" + places_text(fit.matches) + "），應有 " +
                required_matches() + " 個。\n";
      }
      break;
    case FitVerdict::TooManyMatches:
      text += "有 " + count + " 個數字在正確的位置（" + places_text(fit.matches) + "），應只有 " +
              required_matches() + " 個。\n";
      break;
    case FitVerdict::NeighbouringMatches:
      text += "在正確位置的 " + count + " 個數字相鄰（" + places_text(fit.matches) +
              "），但它們不應相鄰。\n";
      break;
    case FitVerdict::Fits:
      break;
  }
  return text;
}

}  // namespace

std::string wrong_code_text(const Code& code, const Puzzle& puzzle, Language language) {
  std::string text = language == Language::English
                         ? "\nCode " + digits_to_string(code) + " is not right:\n"
                         : "\n密碼 " + digits_to_string(code) + " 不正確：\n";
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    const GuessFit fit = judge_guess(code, puzzle.guesses[index]);
    if (fit.verdict != FitVerdict::Fits) {
      text += misfit_text(index, puzzle.guesses[index], fit, language);
    }
  }
  return text;
}

std::string hint_text(std::size_t index, const Puzzle& puzzle) {
  SAFE_PUZZLE_EXPECTS(index < puzzle.guesses.size());
  const Guess& guess = puzzle.guesses[index];
  return "\n提示：" + guess_label(index) + " 猜對的兩個數字\n" +
         marked_guess_text(index, guess, match_mask(puzzle.code, guess));
}

std::string congratulation_text(const Code& code, std::size_t tries, std::size_t hints,
                                Language language) {
  if (language == Language::English) {
    return "\nCongratulations! " + digits_to_string(code) + " is the safe’s code. You tried " +
           std::to_string(tries) + (tries == 1 ? " code" : " codes") + " and used " +
           std::to_string(hints) + (hints == 1 ? " hint" : " hints") + ".\n";
  }
  return "\n恭喜！" + digits_to_string(code) + " 正是保險箱的密碼。您猜了 " +
         std::to_string(tries) + " 次，用了 " + std::to_string(hints) + " 個提示。\n";
}

std::string step_hint_text(std::size_t index, const ReasoningPath& path, Language language) {
  SAFE_PUZZLE_EXPECTS(index <= path.steps.size());
  const bool english = language == Language::English;
  if (index < path.steps.size()) {
    const std::string count = std::to_string(path.steps.size());
    return (english ? "\nHint (" + count + " steps):\n" : "\n提示（共 " + count + " 步）：\n") +
           step_line(index, path.steps[index], language);
  }
  return answer_hint_text(path.answer, language);
}

std::string answer_hint_text(const Code& code, Language language) {
  return (language == Language::English ? "\nHint: every step of the reasoning has been given.\n"
                                        : "\n提示：推理的步驟都已給過。\n") +
         answer_text(code, language);
}

std::string game_hint_text(const Shown& shown, const Puzzle& puzzle, Language language) {
  const std::string hint = language == Language::English ? "\nHint: " : "\n提示：";
  if (const auto* pointer = std::get_if<HintPointer>(&shown)) {
    return hint + hint_pointer_text(pointer->hinted.step, language) +
           (language == Language::English ? " Type h again for the whole step.\n"
                                          : "再輸入 h 看完整的一步。\n");
  }
  if (const auto* whole = std::get_if<HintWhole>(&shown)) {
    return hint + hint_step_head(whole->hinted, language) +
           step_body(whole->hinted.step, language, Detail::Brief);
  }
  if (const auto* wrong = std::get_if<HintWrongMark>(&shown)) {
    return hint + wrong_mark_text(*wrong, puzzle, language) + "\n";
  }
  if (std::holds_alternative<HintMarksSettle>(shown)) {
    return hint + marks_settle_text(language) + "\n";
  }
  const auto* answer = std::get_if<AnswerShown>(&shown);
  SAFE_PUZZLE_EXPECTS(answer != nullptr && answer->by_hint);
  return answer_hint_text(answer != nullptr ? answer->code : puzzle.code, language);
}

std::string answer_with_reason(const Puzzle& puzzle, Language language) {
  const OneAnswer answer{puzzle.code, matches_of(puzzle.code, puzzle.guesses)};
  return answer_text(puzzle.code, language) + explanation_text(answer, puzzle.guesses, language);
}

}  // namespace safe_puzzle
