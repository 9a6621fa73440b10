#include "text/solve_outcome.hpp"

#include "puzzle/digits.hpp"

namespace safe_puzzle {

std::string solve_verdict_text(std::span<const Code> solutions, Language language) {
  const bool english = language == Language::English;
  if (solutions.empty()) {
    return english ? "No code fits the guesses!\n" : "找不到符合條件的密碼！\n";
  }
  if (solutions.size() > 1) {
    return english ? "These guesses do not give a single answer!\n" : "這些猜測無法得出唯一解！\n";
  }
  return (english ? "The one code that fits: " : "唯一可能的密碼是: ") +
         digits_to_string(solutions.front()) + "\n";
}

std::string solve_outcome_text(std::span<const Guess> guesses, std::span<const Code> solutions,
                               Language language) {
  if (solutions.size() != 1) {
    return solve_verdict_text(solutions, language);
  }
  std::string text = language == Language::English ? "From your guesses:\n" : "根據您的猜測：\n";
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += "Guess #" + std::to_string(index + 1) + ": " + digits_to_string(guesses[index]) + "\n";
  }
  return text + solve_verdict_text(solutions, language);
}

}  // namespace safe_puzzle
