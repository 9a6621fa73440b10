/*
 * Measures a path by rendering each step as its Chinese line and adding up the lengths, so a
 * change in the wording of the steps changes the figures.
 */
#include "text/effort.hpp"

#include <algorithm>
#include <string>

#include "text/reasoning_text.hpp"

namespace safe_puzzle {

namespace {

// Code points: every byte but a continuation byte starts one.
std::size_t characters_in(const std::string& text) {
  // "步驟 3" takes 8 bytes but counts as 4, since each Chinese character has two continuation bytes.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
  }));
}

}  // namespace

Effort path_effort(const ReasoningPath& path) {
  Effort effort;
  effort.steps = path.steps.size();
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    const Step& step = path.steps[index];
    effort.characters += characters_in(step_line(index, step, Language::TraditionalChinese));
    effort.hardest_level = std::max(effort.hardest_level, step.level);
  }
  return effort;
}

}  // namespace safe_puzzle
