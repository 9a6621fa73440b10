/*
 * Turns the outcome of checking a set of guesses into Chinese text for a terminal.
 * explanation_text picks the wording by which alternative the Explanation holds: the one answer
 * with its right places marked, the guesses that conflict, or just a count of codes.
 * marked_guess_text can also be called alone to show a single guess.
 */
#include "screens/explanation.hpp"

#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view LABEL_SEPARATOR = ": ";
constexpr char MARK = '^';

// The guess after its label, with nothing but ASCII before its digits, so a mark line lines up
// under them however wide the terminal draws Chinese.
std::string labelled_guess(std::size_t index, const Guess& guess) {
  return guess_label(index) + std::string{LABEL_SEPARATOR} + digits_to_string(guess);
}

std::string one_answer_text(const OneAnswer& answer, std::span<const Guess> guesses) {
  // Matches and guesses are paired by index, so a shorter list would be read past its end.
  SAFE_PUZZLE_EXPECTS(answer.matches.size() == guesses.size());
  std::string text = "每個猜測中位置正確的兩個數字：\n";
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += marked_guess_text(index, guesses[index], answer.matches[index]);
  }
  return text;
}

std::string no_answer_text(const NoAnswer& answer, std::span<const Guess> guesses) {
  std::string text = "光是以下 " + std::to_string(answer.conflict.size()) +
                     " 個猜測就已找不到符合的密碼，可能有輸入錯誤：\n";
  for (const std::size_t index : answer.conflict) {
    SAFE_PUZZLE_EXPECTS(index < guesses.size());
    text += labelled_guess(index, guesses[index]) + "\n";
  }
  return text;
}

std::string several_answers_text(const SeveralAnswers& answer) {
  return "符合所有猜測的密碼共有 " + std::to_string(answer.count) + " 個。\n";
}

}  // namespace

std::string marked_guess_text(std::size_t index, const Guess& guess, MatchMask places) {
  const std::string guess_line = labelled_guess(index, guess);
  // Blanks up to the first digit: a line of 10 bytes with a code of 7 starts with 3.
  std::string marks(guess_line.size() - CODE_LENGTH, ' ');
  for (const int position : positions_of(places)) {
    // Pads to the column of the next mark; position 2 in that line lands at column 5. Positions
    // must ascend, or the resize would cut off earlier marks.
    marks.resize(guess_line.size() - CODE_LENGTH + static_cast<std::size_t>(position), ' ');
    marks += MARK;
  }
  return guess_line + "  " + places_text(places) + "\n" + marks + "\n";
}

std::string explanation_text(const Explanation& explanation, std::span<const Guess> guesses) {
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    return one_answer_text(*one, guesses);
  }
  if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
    return no_answer_text(*none, guesses);
  }
  return several_answers_text(std::get<SeveralAnswers>(explanation));
}

}  // namespace safe_puzzle
