/*
 * Chooses between three endings by the number of codes left: none, several, or exactly one, where
 * the guesses are listed before the code.
 */
#include "screens/solve_outcome.hpp"

#include "puzzle/digits.hpp"

namespace safe_puzzle {

std::string solve_outcome_text(std::span<const Guess> guesses, std::span<const Code> solutions) {
  if (solutions.empty()) {
    return "找不到符合條件的密碼！\n";
  }
  if (solutions.size() > 1) {
    return "這些猜測無法得出唯一解！\n";
  }
  // Exactly one code remains here, so front() below is valid.
  std::string text = "根據您的猜測：\n";
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += "Guess #" + std::to_string(index + 1) + ": " + digits_to_string(guesses[index]) + "\n";
  }
  text += "唯一可能的密碼是: " + digits_to_string(solutions.front()) + "\n";
  return text;
}

}  // namespace safe_puzzle
