#pragma once
// A puzzle's path of deductions and its grade, as the command line and play write them.

#include <cstddef>
#include <string>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// "難度: 中" (in English "Grade: medium") and a line feed.
std::string difficulty_line(Difficulty difficulty,
                            Language language = Language::TraditionalChinese);

// Step `index` (from 0) of a path on one line: "步驟 3（層級 2）：" (in English "Step 3 (level
// 2): ") and its sentence.
std::string step_line(std::size_t index, const Step& step,
                      Language language = Language::TraditionalChinese);

// A blank line, a heading, every step of the path on its own line, then its grade's line.
std::string path_text(const ReasoningPath& path, Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
