#include "text/statement.hpp"

#include <array>

#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {

std::string seed_line(std::uint64_t seed, Language language) {
  return std::string{in_language<std::string_view>(language, "種子：", "Seed: ")} +
         std::to_string(seed) + "\n";
}

namespace {

// A number word with a capital, to begin a sentence; numerals stay as they are.
std::string capitalised(std::string_view word) {
  std::string text{word};
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text;
}

std::string english_story(const Puzzle& puzzle, std::string_view question) {
  static_assert(REQUIRED_MATCHES == 2, "the story spells out the number");
  const std::size_t people = puzzle.guesses.size();
  std::string text = "\nThe code of Pelto’s private safe is " +
                     number_word(puzzle.guesses.front().size(), Language::English) +
                     " different digits.\n";
  text += capitalised(number_word(people, Language::English)) +
          (people == 1 ? " person guesses it: " : " people guess it: ");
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

std::string people_count_text(std::size_t people, Language language) {
  if (language == Language::English) {
    return number_word(people, language);
  }
  const std::string count = number_word(people, language);
  // A numeral stands apart from the Chinese after it, a number word does not.
  return count == std::to_string(people) ? count + " 人" : count + "人";
}

std::string random_puzzle_question(std::size_t people, Language language) {
  if (language == Language::English) {
    return "If the " + people_count_text(people, language) +
           " are clever enough, can they reason out the code? What is it?\n";
  }
  return "假設" + people_count_text(people, language) +
         "足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n";
}

std::string code_puzzle_question(std::size_t people, Language language) {
  if (language == Language::English) {
    return "If the " + people_count_text(people, language) +
           " are clever enough, can they reason out the code?\n";
  }
  return "假設" + people_count_text(people, language) +
         "足夠聰明，請問他們能否推理出正確的密碼？\n";
}

std::string puzzle_story(const Puzzle& puzzle, std::string_view question, Language language) {
  SAFE_PUZZLE_EXPECTS(!puzzle.guesses.empty());
  if (language == Language::English) {
    return english_story(puzzle, question);
  }
  std::string text = "\nPelto 的私人保險箱密碼為 " +
                     std::to_string(puzzle.guesses.front().length()) + " 個不同的數字。\n";
  text += "現有" + people_count_text(puzzle.guesses.size(), language) + "猜測密碼";
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    text += (index > 0 ? ", " : "，") + guess_label(index) + " 猜 " +
            digits_to_string(puzzle.guesses[index]);
  }
  text += "。\n";
  text += "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n";
  text += question;
  return text;
}

std::string answer_text(const Code& code, Language language) {
  return std::string{in_language<std::string_view>(language, "\n答案: ", "\nAnswer: ")} +
         digits_to_string(code) + "\n";
}

}  // namespace safe_puzzle
