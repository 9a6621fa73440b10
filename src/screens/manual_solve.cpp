/*
 * Reads a full set of guesses one at a time, then solves them together and writes the outcome.
 */
#include <string>
#include <vector>

#include "console/input.hpp"
#include "console/read_entry.hpp"
#include "puzzle/solver.hpp"
#include "screens/screens.hpp"
#include "text/solve_outcome.hpp"

namespace safe_puzzle {

ScreenEnd run_manual_solve(Console& console) {
  write_text(console, "\n請輸入四個7位數的猜測，每個數字不能重複：\n");
  std::vector<Guess> guesses;
  for (int number = 1; number <= CLASSIC_SIZE.people; ++number) {
    const std::string prompt =
        "請輸入第 " + std::to_string(number) + " 個猜測（或輸入 q 返回選單）：\n";
    const std::optional<Guess> guess =
        read_digit_entry(console, prompt, "讀取猜測失敗", guess_entry_messages(CLASSIC_SIZE.digits),
                         CLASSIC_SIZE.digits);
    // Quitting at any prompt drops the guesses entered so far; solving starts only once the set is
    // complete.
    if (!guess) {
      return ScreenEnd::Quit;
    }
    guesses.push_back(*guess);
  }
  std::string outcome = "\n";  // set off from the prompts
  outcome += solve_outcome_text(guesses, solve_guesses(guesses));
  write_text(console, outcome);
  return ScreenEnd::Finished;
}

}  // namespace safe_puzzle
