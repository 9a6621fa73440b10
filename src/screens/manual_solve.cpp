#include <string>
#include <vector>

#include "console/entry.hpp"
#include "console/input.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/solver.hpp"
#include "screens/screens.hpp"

namespace safe_puzzle {

namespace {

void print_outcome(Console& console, const std::vector<Guess>& guesses,
                   const std::vector<Code>& solutions) {
  if (solutions.empty()) {
    write_text(console, "\n找不到符合條件的密碼！\n");
    return;
  }
  if (solutions.size() > 1) {
    write_text(console, "\n這些猜測無法得出唯一解！\n");
    return;
  }
  std::string text = "\n根據您的猜測：\n";
  for (std::size_t index = 0; index < guesses.size(); ++index) {
    text += "Guess #" + std::to_string(index + 1) + ": " + digits_to_string(guesses[index]) + "\n";
  }
  text += "唯一可能的密碼是: " + digits_to_string(solutions.front()) + "\n";
  write_text(console, text);
}

}  // namespace

ScreenEnd run_manual_solve(Console& console) {
  write_text(console, "\n請輸入四個7位數的猜測，每個數字不能重複：\n");
  std::vector<Guess> guesses;
  for (int number = 1; number <= GUESS_COUNT; ++number) {
    const std::string prompt =
        "請輸入第 " + std::to_string(number) + " 個猜測（或輸入 q 返回選單）：\n";
    const std::optional<Guess> guess =
        read_digit_entry(console, prompt, "讀取猜測失敗", guess_entry_messages());
    if (!guess) {
      return ScreenEnd::Quit;
    }
    guesses.push_back(*guess);
  }
  print_outcome(console, guesses, solve_guesses(guesses));
  return ScreenEnd::Finished;
}

}  // namespace safe_puzzle
