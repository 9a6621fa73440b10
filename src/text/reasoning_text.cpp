#include "text/reasoning_text.hpp"

namespace safe_puzzle {

std::string difficulty_line(Difficulty difficulty, Language language) {
  if (language == Language::English) {
    return "Grade: " + std::string{difficulty_name(difficulty)} + "\n";
  }
  return "難度：" + std::string{difficulty_label(difficulty)} + "\n";
}

std::string no_puzzle_of_grade_text(Difficulty difficulty, int draws, Language language) {
  const std::string tried = std::to_string(draws);
  if (language == Language::English) {
    return "No " + std::string{difficulty_name(difficulty)} + " puzzle turned up: none of the " +
           tried +
           " puzzles this seed makes in turn has that grade.\n"
           "Try another seed, grade or size.\n";
  }
  return "找不到難度為「" + std::string{difficulty_label(difficulty)} +
         "」的題目：這個種子依序生成的 " + tried +
         " 題都不是這個難度。\n"
         "請換個種子、難度或大小再試。\n";
}

std::string step_line(std::size_t index, const Step& step, Language language, Detail detail) {
  const std::string number = std::to_string(index + 1);
  const std::string name{rule_name(step, language)};
  const std::string head = language == Language::English ? "Step " + number + " (" + name + "): "
                                                         : "步驟 " + number + "（" + name + "）：";
  return head + step_body(step, language, detail);
}

std::string path_text(const ReasoningPath& path, Language language, Detail detail,
                      std::span<const std::string> after_steps) {
  std::string text{in_language<std::string_view>(language, "\n推理過程：\n", "\nThe reasoning:\n")};
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    text += step_line(index, path.steps[index], language, detail);
    if (index < after_steps.size()) {
      text += after_steps[index];
    }
  }
  return text + difficulty_line(path.difficulty, language);
}

}  // namespace safe_puzzle
