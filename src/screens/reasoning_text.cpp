#include "screens/reasoning_text.hpp"

namespace safe_puzzle {

std::string difficulty_line(Difficulty difficulty) {
  return "難度: " + std::string{difficulty_label(difficulty)} + "\n";
}

std::string step_line(std::size_t index, const Step& step) {
  return "步驟 " + std::to_string(index + 1) + "（" +
         std::string{rule_name(step, Language::TraditionalChinese)} + "）：" +
         step_text(step, Language::TraditionalChinese) + "\n" +
         then_text(step, Language::TraditionalChinese);
}

std::string path_text(const ReasoningPath& path) {
  std::string text = "\n推理過程：\n";
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    text += step_line(index, path.steps[index]);
  }
  return text + difficulty_line(path.difficulty);
}

}  // namespace safe_puzzle
