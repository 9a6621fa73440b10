/*
 * Turns deduction steps into indented Chinese text, from single lines up to a whole path.
 * path_text joins one step_line per step, each carrying its nested entries, and closes with the
 * grade.
 */
#include "screens/reasoning_text.hpp"

namespace safe_puzzle {

std::string difficulty_line(Difficulty difficulty) {
  return "難度: " + std::string{difficulty_label(difficulty)} + "\n";
}

namespace {

// A step's `then`, each entry a line indented one level deeper than the step.
std::string then_lines(const Step& step, const std::string& indent) {
  std::string text;
  for (const Step& entry : step.then) {
    // Each level adds two spaces: "  - " below a step, "    - " below that entry. An empty `then`
    // ends the recursion.
    text += indent + "- " + step_text(entry, Language::TraditionalChinese) + "\n" +
            then_lines(entry, indent + "  ");
  }
  return text;
}

}  // namespace

std::string step_line(std::size_t index, const Step& step) {
  return "步驟 " + std::to_string(index + 1) + "（" +
         std::string{rule_name(step, Language::TraditionalChinese)} + "）：" +
         step_text(step, Language::TraditionalChinese) + "\n" + then_lines(step, "  ");
}

std::string path_text(const ReasoningPath& path) {
  std::string text = "\n推理過程：\n";
  // A path without steps still gives the heading and the grade.
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    text += step_line(index, path.steps[index]);
  }
  return text + difficulty_line(path.difficulty);
}

}  // namespace safe_puzzle
