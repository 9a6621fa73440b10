/*
 * Turns the explanation of a set of guesses into text, with one formatter for each kind of answer.
 * The answers refer to guesses by index, so `guesses` must be the same list in the same order as
 * the one explained.
 */
#include "text/explanation.hpp"

#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/types.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view LABEL_SEPARATOR = ": ";
constexpr char MARK = '^';

// The guess after its label, with nothing but ASCII before its digits, so a mark line lines up
// under them however wide the terminal draws Chinese.
std::string labelled_guess(std::size_t index, const Guess& guess) {
  return guess_label(index) + std::string{LABEL_SEPARATOR} + digits_to_string(guess);
}

std::string one_answer_text(const OneAnswer& answer, std::span<const Guess> guesses,
                            Language language) {
  SAFE_PUZZLE_EXPECTS(answer.matches.size() == guesses.size());
  static_assert(REQUIRED_MATCHES == 2, "the heading spells out the number");
  std::string text = say(Message::RightDigitsHeading, language);
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += marked_guess_text(index, guesses[index], answer.matches[index], language);
  }
  return text;
}

std::string no_answer_text(const NoAnswer& answer, std::span<const Guess> guesses,
                           Language language) {
  std::string text =
      say(Message::ConflictHeading, language, {std::to_string(answer.conflict.size())});
  // Labels come from the index in the full list, so a guess keeps its label though others are left
  // out.
  for (const std::size_t index : answer.conflict) {
    SAFE_PUZZLE_EXPECTS(index < guesses.size());
    text += labelled_guess(index, guesses[index]) + "\n";
  }
  return text;
}

std::string several_answers_text(const SeveralAnswers& answer, Language language) {
  return say(Message::SeveralCodesFit, language, {std::to_string(answer.count)});
}

}  // namespace

std::string marked_guess_text(std::size_t index, const Guess& guess, MatchMask places,
                              Language language) {
  const std::string guess_line = labelled_guess(index, guess);
  // Starts as wide as the label and separator, which are the bytes before the first digit.
  std::string marks(guess_line.size() - guess.size(), ' ');
  for (const int position : positions_of(places)) {
    // Pads with spaces up to the marked digit: places 0 and 2 give "^ ^" under the digits. The
    // places must come in ascending order, since resizing to a smaller width would cut off marks
    // already written.
    marks.resize(guess_line.size() - guess.size() + static_cast<std::size_t>(position), ' ');
    marks += MARK;
  }
  return guess_line + "  " + places_text(places, language) + "\n" + marks + "\n";
}

std::string explanation_text(const Explanation& explanation, std::span<const Guess> guesses,
                             Language language) {
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    return one_answer_text(*one, guesses, language);
  }
  if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
    return no_answer_text(*none, guesses, language);
  }
  // Any alternative not handled above must be SeveralAnswers; std::get throws
  // std::bad_variant_access for another one.
  return several_answers_text(std::get<SeveralAnswers>(explanation), language);
}

}  // namespace safe_puzzle
