#pragma once
// The three screens behind the menu choices.

#include <string_view>

#include "console/console.hpp"
#include "generate/puzzles.hpp"
#include "generate/random.hpp"

namespace safe_puzzle {

// How a screen ended: finished (the menu pauses first) or by the quit word (it does not).
enum class ScreenEnd { Finished, Quit };

// Menu choice 1: the user types four guesses and learns what they determine.
ScreenEnd run_manual_solve(Console& console);

// Menu choice 2: a random puzzle with a unique answer.
ScreenEnd run_random_puzzle(Console& console, RandomEngine& engine);

// Menu choice 3: a puzzle whose unique answer is a code the user types; the builder gives up
// after `max_attempts`.
ScreenEnd run_puzzle_for_code(Console& console, RandomEngine& engine,
                              int max_attempts = MAX_PUZZLE_ATTEMPTS);

}  // namespace safe_puzzle
