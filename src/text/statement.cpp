#include "text/statement.hpp"

#include "puzzle/digits.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"

namespace safe_puzzle {

std::string seed_line(std::uint64_t seed, Language language) {
  return std::string{in_language<std::string_view>(language, "種子: ", "Seed: ")} +
         std::to_string(seed) + "\n";
}

namespace {

std::string english_story(const Puzzle& puzzle, std::string_view question) {
  static_assert(CODE_LENGTH == 7 && REQUIRED_MATCHES == 2, "the story spells out the numbers");
  std::string text = "\nThe code of Pelto’s private safe is seven different digits.\n";
  text += "Four people guess it: ";
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    text += (index > 0 ? ", " : "") + guess_label(index) + " guesses " +
            digits_to_string(puzzle.guesses[index]);
  }
  text +=
      ".\nPelto says: \"Each of you has exactly two digits in the right place, and those "
      "places are not next to each other.\"\n";
  text += question;
  return text;
}

}  // namespace

std::string puzzle_story(const Puzzle& puzzle, std::string_view question, Language language) {
  if (language == Language::English) {
    return english_story(puzzle, question);
  }
  const auto& guesses = puzzle.guesses;
  std::string text = "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n";
  text += "現有四人猜測密碼，A 猜 " + digits_to_string(guesses[0]);
  text += ", B 猜 " + digits_to_string(guesses[1]);
  text += ", C 猜 " + digits_to_string(guesses[2]);
  text += ", D 猜 " + digits_to_string(guesses[3]) + "。\n";
  text += "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n";
  text += question;
  return text;
}

std::string answer_text(const Code& code, Language language) {
  return std::string{in_language<std::string_view>(language, "\n答案: ", "\nAnswer: ")} +
         digits_to_string(code) + "\n";
}

}  // namespace safe_puzzle
