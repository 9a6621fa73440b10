/*
 * Words what the player is told during a game: why a code is wrong, hints, praise and the final
 * answer. Nothing is read, written or remembered here; the caller passes the counts, the index or
 * the Shown value that says what to tell. There are three sorts of hint: the right places of one
 * guess, one step of a reasoning path, and the hint a game has chosen.
 */
#include "screens/play_text.hpp"

#include "play/hint_text.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/rules.hpp"
#include "screens/explanation.hpp"
#include "screens/reasoning_text.hpp"
#include "screens/statement.hpp"

namespace safe_puzzle {

namespace {

std::string required_matches() { return std::to_string(REQUIRED_MATCHES); }

// How the player's code fails one guess, in the words of the statement.
std::string misfit_text(std::size_t index, const Guess& guess, const GuessFit& fit) {
  // Taken from the match mask, so the number always agrees with the places listed beside it.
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

std::string wrong_code_text(const Code& code, const Puzzle& puzzle) {
  std::string text = "\n密碼 " + digits_to_string(code) + " 不正確：\n";
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    const GuessFit fit = judge_guess(code, puzzle.guesses[index]);
    // Only the guesses that the code fails get a line; a code that fits them all would leave the
    // heading alone.
    if (fit.verdict != FitVerdict::Fits) {
      text += misfit_text(index, puzzle.guesses[index], fit);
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

std::string congratulation_text(const Code& code, std::size_t tries, std::size_t hints) {
  return "\n恭喜！" + digits_to_string(code) + " 正是保險箱的密碼。您猜了 " +
         std::to_string(tries) + " 次，用了 " + std::to_string(hints) + " 個提示。\n";
}

std::string step_hint_text(std::size_t index, const ReasoningPath& path) {
  // An index equal to the number of steps is allowed and means the steps are used up, so the
  // answer is given. With 5 steps, 0 to 4 show a step and 5 shows the answer.
  SAFE_PUZZLE_EXPECTS(index <= path.steps.size());
  if (index < path.steps.size()) {
    return "\n提示（共 " + std::to_string(path.steps.size()) + " 步）：\n" +
           step_line(index, path.steps[index]);
  }
  return answer_hint_text(path.answer);
}

std::string answer_hint_text(const Code& code) {
  return "\n提示：推理的步驟都已給過。\n" + answer_text(code);
}

// Picks the wording by the alternative held. A pointer only hints at the step and invites another
// h, while a whole hint gives the step's sentence with its consequences below.
std::string game_hint_text(const Shown& shown, const Puzzle& puzzle) {
  constexpr Language CHINESE = Language::TraditionalChinese;
  if (const auto* pointer = std::get_if<HintPointer>(&shown)) {
    return "\n提示：" + hint_pointer_text(pointer->hinted.step, CHINESE) +
           "再輸入 h 看完整的一步。\n";
  }
  if (const auto* whole = std::get_if<HintWhole>(&shown)) {
    return "\n提示：" + hint_step_head(whole->hinted, CHINESE) +
           step_text(whole->hinted.step, CHINESE) + "\n" + then_text(whole->hinted.step, CHINESE);
  }
  if (const auto* wrong = std::get_if<HintWrongMark>(&shown)) {
    return "\n提示：" + wrong_mark_text(*wrong, puzzle, CHINESE) + "\n";
  }
  if (std::holds_alternative<HintMarksSettle>(shown)) {
    return "\n提示：" + marks_settle_text(CHINESE) + "\n";
  }
  const auto* answer = std::get_if<AnswerShown>(&shown);
  // What is left must be an answer reached through a hint; an answer shown for another reason does
  // not belong in this text.
  SAFE_PUZZLE_EXPECTS(answer != nullptr && answer->by_hint);
  // The null test keeps the pointer from being followed if execution goes on past the check, and
  // falls back on the puzzle's own code.
  return answer_hint_text(answer != nullptr ? answer->code : puzzle.code);
}

std::string answer_with_reason(const Puzzle& puzzle) {
  // The matches are built from the same guesses that are passed on, so the explanation finds one
  // for each.
  const OneAnswer answer{puzzle.code, matches_of(puzzle.code, puzzle.guesses)};
  return answer_text(puzzle.code) + explanation_text(answer, puzzle.guesses);
}

}  // namespace safe_puzzle
