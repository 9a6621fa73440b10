#include "console/input.hpp"
#include "puzzle/digits.hpp"
#include "screens/screens.hpp"

namespace safe_puzzle {

void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question) {
  const auto& guesses = puzzle.guesses;
  std::string text = "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n";
  text += "現有四人猜測密碼，A 猜 " + digits_to_string(guesses[0]);
  text += ", B 猜 " + digits_to_string(guesses[1]);
  text += ", C 猜 " + digits_to_string(guesses[2]);
  text += ", D 猜 " + digits_to_string(guesses[3]) + "。\n";
  text += "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n";
  text += question;
  text += "\n答案: " + digits_to_string(puzzle.code) + "\n";
  write_text(console, text);
}

}  // namespace safe_puzzle
