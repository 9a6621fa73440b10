#pragma once
// The menu loop: choice, screen, pause, menu again, until the quit word.

#include "console/console.hpp"
#include "main/engine_source.hpp"

namespace safe_puzzle {

// Returns when the user types the quit word at the menu.
void run_menu(Console& console, const EngineSource& engine);

// The whole session: the menu loop, then the exit status. A session that ends early (end of
// input, a failed read or write) writes its report, if any, and gives that status.
int run_program(Console& console, const EngineSource& engine);

}  // namespace safe_puzzle
