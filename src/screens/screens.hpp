#pragma once
// The three screens behind the menu choices, and the puzzle statement they share.

#include <string_view>

#include "console/console.hpp"
#include "generate/generate.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// How a screen ended: finished (the menu pauses first) or by the quit word (it does not).
enum class ScreenEnd { Finished, Quit };

inline constexpr std::string_view RANDOM_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n";
inline constexpr std::string_view CODE_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？\n";

// The puzzle as a short story, then `question`, then the answer.
void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question);

// Menu choice 1: the user types four guesses and learns what they determine.
ScreenEnd run_manual_solve(Console& console);

// Menu choice 2: a random puzzle with a unique answer.
ScreenEnd run_random_puzzle(Console& console);
ScreenEnd run_random_puzzle(Console& console, RandomEngine& engine);

// Menu choice 3: a puzzle whose unique answer is a code the user types.
ScreenEnd run_puzzle_for_code(Console& console);
ScreenEnd run_puzzle_for_code(Console& console, RandomEngine& engine, int max_attempts);

}  // namespace safe_puzzle
