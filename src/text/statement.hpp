#pragma once
// The puzzle written out as a short story, shared by both puzzle screens and the command line.

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// The questions that end a story, and the line for a code without a puzzle, in each language.
inline constexpr std::string_view RANDOM_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n";
inline constexpr std::string_view RANDOM_PUZZLE_QUESTION_ENGLISH =
    "If the four are clever enough, can they reason out the code? What is it?\n";
inline constexpr std::string_view CODE_PUZZLE_QUESTION =
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？\n";
inline constexpr std::string_view CODE_PUZZLE_QUESTION_ENGLISH =
    "If the four are clever enough, can they reason out the code?\n";

// In place of the statement when the builder gave up on a code.
inline constexpr std::string_view NO_PUZZLE_FOR_CODE = "無法為此密碼生成合適的題目\n";
inline constexpr std::string_view NO_PUZZLE_FOR_CODE_ENGLISH =
    "No puzzle could be made for this code.\n";

// The line naming the seed a puzzle was made from, so that it can be made again.
std::string seed_line(std::uint64_t seed, Language language = Language::TraditionalChinese);

// The story of the puzzle up to and including `question` (in `language` too), without the
// answer.
std::string puzzle_story(const Puzzle& puzzle, std::string_view question,
                         Language language = Language::TraditionalChinese);

// The answer as the statement ends with it: a blank line, then "答案: " and the code.
std::string answer_text(const Code& code, Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
