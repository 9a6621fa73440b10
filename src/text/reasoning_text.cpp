/*
 * Words a reasoning path and its grade by filling message templates through say, in the language
 * each caller passes down. path_text strings together a heading, one step_line for each step and a
 * closing difficulty_line; step_line sets a numbered head before the text of step_body. The
 * remaining two functions word the cases where a puzzle of the wanted grade is not to be had.
 */
#include "text/reasoning_text.hpp"

#include "generate/graded.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/words.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {

std::string difficulty_line(Difficulty difficulty, Language language) {
  return say(Message::DifficultyLine, language,
             {difficulty_name(difficulty), difficulty_label(difficulty)});
}

std::string no_puzzle_of_grade_text(Difficulty difficulty, int draws, Language language) {
  return say(Message::NoPuzzleOfGrade, language,
             {difficulty_name(difficulty), difficulty_label(difficulty), std::to_string(draws)});
}

std::string grade_not_at_length_text(Difficulty difficulty, int digits, Language language) {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  const bool english = language == Language::English;
  std::string grades;
  for (const Difficulty grade : offered_grades(digits)) {
    // The separator goes before a grade, not after it: the first finds the list still empty and
    // gets none, so none is left over at the end.
    grades += grades.empty() ? "" : english ? ", " : "、";
    grades += difficulty_name(grade);
    if (!english) {
      grades += "（" + std::string{difficulty_label(grade)} + "）";
    }
  }
  return say(Message::GradeNotAtLength, language,
             {std::to_string(digits), std::string{difficulty_name(difficulty)},
              std::string{difficulty_label(difficulty)}, grades});
}

std::string step_line(std::size_t index, const Step& step, Language language, Detail detail) {
  // Steps are stored from 0 but read from 1: index 2 is headed as step 3.
  return say(Message::StepHead, language, {std::to_string(index + 1), rule_name(step, language)}) +
         step_body(step, language, detail);
}

std::string path_text(const ReasoningPath& path, Language language, Detail detail,
                      std::span<const std::string> after_steps) {
  std::string text = say(Message::ReasoningHeading, language);
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    text += step_line(index, path.steps[index], language, detail);
    // after_steps may be shorter than the path, or empty as it is by default; the steps past its
    // end then get nothing extra.
    if (index < after_steps.size()) {
      text += after_steps[index];
    }
  }
  return text + difficulty_line(path.difficulty, language);
}

}  // namespace safe_puzzle
