#pragma once
// The menu loop: choice, screen, pause, menu again, until the quit word.

#include "console/console.hpp"
#include "generate/random.hpp"

namespace safe_puzzle {

// Returns when the user types the quit word at the menu. The puzzle screens draw from `engine`.
void run_menu(Console& console, RandomEngine& engine);

// The whole session: the menu loop, then the exit status. A session that ends early (end of
// input, a failed read or write) writes its report, if any, and gives that status.
int run_program(Console& console, RandomEngine& engine);

}  // namespace safe_puzzle
