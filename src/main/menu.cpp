/*
 * Runs the menu loop inside run_session: each round reads a choice, runs its screen and may pause
 * before the menu shows again.
 */
#include "main/menu.hpp"

#include <string>

#include "console/input.hpp"
#include "console/session.hpp"
#include "screens/screens.hpp"
#include "text/entry.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view MENU = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n";
constexpr std::string_view INVALID_CHOICE = "無效選擇，請輸入 1、2、3 或 q 以退出。\n";

}  // namespace

void run_menu(Console& console, const EngineSource& engine) {
  for (;;) {
    write_text(console, MENU);
    const std::string choice = read_line_trimmed(console, "讀取模式失敗");
    if (is_quit_word(choice)) {
      return;
    }
    // An invalid choice keeps this value, so its message also waits for Enter; a screen that ends
    // any other way returns straight to the menu.
    ScreenEnd end = ScreenEnd::Finished;
    if (choice == "1") {
      end = run_manual_solve(console);
    } else if (choice == "2") {
      // engine() is called only in the branches that draw, so solving by hand needs no seed.
      end = run_random_puzzle(console, engine());
    } else if (choice == "3") {
      end = run_puzzle_for_code(console, engine());
    } else {
      write_text(console, INVALID_CHOICE);
    }
    if (end == ScreenEnd::Finished) {
      pause_for_enter(console);
    }
  }
}

int run_program(Console& console, const EngineSource& engine) {
  return run_session(console, [&] {
    run_menu(console, engine);
    return 0;
  });
}

}  // namespace safe_puzzle
