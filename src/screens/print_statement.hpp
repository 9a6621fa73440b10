#pragma once
// The puzzle's statement written to the console by both puzzle screens.

#include <string_view>

#include "console/console.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// The story, then the answer.
void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question);

}  // namespace safe_puzzle
