/*
 * Writes a puzzle as a story from message templates. A question from random_puzzle_question or
 * code_puzzle_question ends the story that puzzle_story builds around the guesses. The question
 * arrives already worded, so it must be in the story's language. answer_text stands apart, which
 * lets a story be shown without its code.
 */
#include "text/statement.hpp"

#include <array>

#include "puzzle/digits.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {

std::string seed_line(std::uint64_t seed, Language language) {
  return say(Message::SeedLine, language, {std::to_string(seed)});
}

namespace {

// A number word with a capital, to begin a sentence; numerals stay as they are.
std::string capitalised(std::string_view word) {
  std::string text{word};
  // Changes only an ASCII lower-case first letter: "four" becomes "Four", while "12" and an empty
  // word pass through.
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string people_count_text(std::size_t people, Language language) {
  const std::string count = number_word(people, language);
  // number_word falls back to the numeral when it has no word, and comparing with to_string
  // detects that without repeating its limit here: 12 gives "12" and takes the numeral's message,
  // 4 gives a word and takes the other.
  return say(count == std::to_string(people) ? Message::PeopleAsNumeral : Message::PeopleAsWord,
             language, {count});
}

std::string random_puzzle_question(std::size_t people, Language language) {
  return say(Message::RandomPuzzleQuestion, language, {people_count_text(people, language)});
}

std::string code_puzzle_question(std::size_t people, Language language) {
  return say(Message::CodePuzzleQuestion, language, {people_count_text(people, language)});
}

std::string puzzle_story(const Puzzle& puzzle, std::string_view question, Language language) {
  SAFE_PUZZLE_EXPECTS(!puzzle.guesses.empty());
  static_assert(REQUIRED_MATCHES == 2, "the story spells out the number");
  const std::size_t people = puzzle.guesses.size();
  // The first guess's length stands for that of all the guesses, so there has to be a first one.
  const std::size_t length = puzzle.guesses.front().size();
  std::string guesses;
  for (std::size_t index = 0; index < people; ++index) {
    if (index > 0) {
      guesses += say(Message::StoryGuessSeparator, language);
    }
    guesses += say(Message::StoryGuess, language,
                   {guess_label(index), digits_to_string(puzzle.guesses[index])});
  }
  // The numbers go in both as the chosen language counts them and as English words, whatever the
  // language, so that one argument list serves the templates of both.
  return say(people == 1 ? Message::StoryOnePerson : Message::StoryPeople, language,
             {std::to_string(length), number_word(length, Language::English),
              people_count_text(people, language),
              capitalised(number_word(people, Language::English)), guesses, question});
}

std::string answer_text(const Code& code, Language language) {
  return say(Message::AnswerLine, language, {digits_to_string(code)});
}

}  // namespace safe_puzzle
