#pragma once
// The puzzle written out as a short story, shared by both puzzle screens and the command line.

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr std::string_view RANDOM_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n";
inline constexpr std::string_view CODE_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？\n";

// In place of the statement when the builder gave up on a code.
inline constexpr std::string_view NO_PUZZLE_FOR_CODE = "無法為此密碼生成合適的題目\n";

// The line naming the seed a puzzle was made from, so that it can be made again.
std::string seed_line(std::uint64_t seed);

// The story of the puzzle up to and including `question`, without the answer.
std::string puzzle_story(const Puzzle& puzzle, std::string_view question);

// The answer as the statement ends with it: a blank line, then "答案: " and the code.
std::string answer_text(const Code& code);

// The story, then the answer.
void print_puzzle_statement(Console& console, const Puzzle& puzzle, std::string_view question);

}  // namespace safe_puzzle
