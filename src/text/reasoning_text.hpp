#pragma once
// A puzzle's path of deductions and its grade, as the command line and play write them.

#include <cstddef>
#include <span>
#include <string>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// "難度：中" (in English "Grade: medium") and a line feed.
std::string difficulty_line(Difficulty difficulty,
                            Language language = Language::TraditionalChinese);

// In place of a random puzzle of `difficulty` that `draws` random puzzles in a row did not give:
// what was tried, and what else to try (some sizes make a grade rarely or never).
std::string no_puzzle_of_grade_text(Difficulty difficulty, int draws,
                                    Language language = Language::TraditionalChinese);

// Why a length has no puzzle of `difficulty`, naming the grades it has: "4 位數的密碼沒有難度為
// 「難」的題目；它有的難度：easy（易）" (in English "Codes of 4 digits make no hard puzzles; the
// grades they have: easy"), without a line feed.
// Precondition: is_code_length(digits).
std::string grade_not_at_length_text(Difficulty difficulty, int digits,
                                     Language language = Language::TraditionalChinese);

// Step `index` (from 0) of a path: "步驟 3（兩人對照）：" (in English "Step 3 (Two guesses): ")
// and its sentence on one line, then on an indented line what follows from it at once: what it
// settles, or with Detail::Full each consequence on a line of its own.
std::string step_line(std::size_t index, const Step& step,
                      Language language = Language::TraditionalChinese,
                      Detail detail = Detail::Brief);

// A blank line, a heading, every step of the path with its lines, then its grade's line. Each
// step is followed by its entry of `after_steps`, when there is one (the grid of --grid).
std::string path_text(const ReasoningPath& path, Language language = Language::TraditionalChinese,
                      Detail detail = Detail::Brief, std::span<const std::string> after_steps = {});

}  // namespace safe_puzzle
