/*
 * Builds the statement in pieces, so a caller can show the story and question without giving the
 * code away; print_puzzle_statement joins them with the answer for the console.
 */
#include "screens/statement.hpp"

#include "console/input.hpp"
#include "puzzle/digits.hpp"

namespace safe_puzzle {

std::string seed_line(std::uint64_t seed) { return "種子: " + std::to_string(seed) + "\n"; }

std::string puzzle_story(const Puzzle& puzzle, std::string_view question) {
  const auto& guesses = puzzle.guesses;
  std::string text = "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n";
  // The four guesses are indexed directly, so the puzzle must hold at least four.
  text += "現有四人猜測密碼，A 猜 " + digits_to_string(guesses[0]);
  text += ", B 猜 " + digits_to_string(guesses[1]);
  text += ", C 猜 " + digits_to_string(guesses[2]);
  text += ", D 猜 " + digits_to_string(guesses[3]) + "。\n";
  text += "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n";
  text += question;
  return text;
}

// The leading line feed makes the blank line after a question that ends in one itself.
std::string answer_text(const Code& code) { return "\n答案: " + digits_to_string(code) + "\n"; }

void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question) {
  write_text(console, puzzle_story(puzzle, question) + answer_text(puzzle.code));
}

}  // namespace safe_puzzle
