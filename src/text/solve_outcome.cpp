/*
 * Turns the codes that fit the guesses into a sentence chosen by how many there are: none, one or
 * several. solve_outcome_text lists the numbered guesses before that sentence only when exactly
 * one code fits; otherwise the verdict is the whole text.
 */
#include "text/solve_outcome.hpp"

#include "puzzle/digits.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {

std::string solve_verdict_text(std::span<const Code> solutions, Language language) {
  if (solutions.empty()) {
    return say(Message::NoCodeFits, language);
  }
  // Two entries already prove that the answer is not unique, so the codes themselves are not
  // named.
  if (solutions.size() > 1) {
    return say(Message::NoSingleAnswer, language);
  }
  return say(Message::OneCodeFits, language, {digits_to_string(solutions.front())});
}

std::string solve_outcome_text(std::span<const Guess> guesses, std::span<const Code> solutions,
                               Language language) {
  if (solutions.size() != 1) {
    return solve_verdict_text(solutions, language);
  }
  std::string text = say(Message::FromYourGuesses, language);
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += say(Message::NumberedGuess, language,
                {std::to_string(index + 1), digits_to_string(guesses[index])});
  }
  return text + solve_verdict_text(solutions, language);
}

}  // namespace safe_puzzle
