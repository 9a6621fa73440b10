/*
 * Reads a code of the classic length from the user, searches for a puzzle whose answer it is, and
 * prints either that puzzle or a notice.
 */
#include "console/input.hpp"
#include "console/read_entry.hpp"
#include "screens/print_statement.hpp"
#include "screens/screens.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

ScreenEnd run_puzzle_for_code(Console& console, RandomEngine& engine, int max_attempts) {
  const std::optional<Code> code = read_digit_entry(
      console, "\n請輸入一個7位數密碼（每個數字不能重複，或輸入 q 返回選單）：\n",
      CODE_READ_CONTEXT, code_entry_messages(CLASSIC_SIZE.digits), CLASSIC_SIZE.digits);
  // No code means the user left, so the menu skips its pause.
  if (!code) {
    return ScreenEnd::Quit;
  }
  if (const std::optional<Puzzle> puzzle =
          find_puzzle_for_code(*code, CLASSIC_SIZE.people, engine, max_attempts)) {
    print_puzzle_statement(console, *puzzle, code_puzzle_question(CLASSIC_SIZE.people));
  } else {
    // Giving up still ends as Finished, so the menu pauses and the notice can be read.
    write_text(console, NO_PUZZLE_FOR_CODE);
  }
  return ScreenEnd::Finished;
}

}  // namespace safe_puzzle
