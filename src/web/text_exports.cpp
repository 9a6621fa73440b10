// The program's texts for the page, in the language it asks for ("en", or the program's own):
// the statement, the verdicts on codes, the answer and the reasons, written by the same code as
// the command line's, so the page and `--lang en` say the same.

#include "web/text_exports.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/solver.hpp"
#include "text/explanation.hpp"
#include "text/page_json.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/solve_outcome.hpp"
#include "text/statement.hpp"
#include "web/give.hpp"
#include "web/page_input.hpp"

namespace safe_puzzle::web {

namespace {

Language page_language(std::string_view code) {
  return parse_language(code).value_or(Language::TraditionalChinese);
}

// Comma-separated guesses as the page keeps them; none when one is no guess of the first's
// length.
std::optional<std::vector<Guess>> guesses_of(std::string_view list) {
  GuessList parsed = parse_guess_list(list, ",");
  auto* guesses = std::get_if<std::vector<Guess>>(&parsed);
  return guesses == nullptr ? std::nullopt : std::optional{std::move(*guesses)};
}

std::optional<Code> code_of(std::string_view text, int length) {
  const DigitEntry entry = parse_digit_entry(text, length);
  return std::holds_alternative<Code>(entry) ? std::optional<Code>{std::get<Code>(entry)}
                                             : std::nullopt;
}

// A count of the saved game, with the binding's limit.
std::optional<std::size_t> count_of(std::string_view text) {
  constexpr std::uint64_t LARGEST = std::numeric_limits<std::int32_t>::max() - 1;
  std::uint64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || count > LARGEST) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(count);
}

Puzzle puzzle_of(std::span<const Guess> guesses, const Code& code) {
  return {code, {guesses.begin(), guesses.end()}};
}

// The length of entries the English reasons speak of: `digits` when it is one, otherwise seven.
int length_of(std::string_view digits) {
  int length = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  return error == std::errc{} && end == digits.data() + digits.size() && is_code_length(length)
             ? length
             : CLASSIC_SIZE.digits;
}

std::string text_json(const std::string& text) {
  return JsonObject().add("ok", true).add("text", text).text();
}

std::string failure_json() { return JsonObject().add("ok", false).text(); }

}  // namespace

}  // namespace safe_puzzle::web

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// The texts about the guesses of `list` in `language`: the seed's and the grade's lines (empty
// when `seed` or `difficulty` is), the story with the random puzzle's question, the story with
// the made puzzle's question and its answer when one code fits, and what the guesses determine
// with its reason, as `solve --explain` writes it.
EMSCRIPTEN_KEEPALIVE const char* web_puzzle_texts(const char* list, const char* seed,
                                                  const char* difficulty, const char* language) {
  const Language chosen = page_language(language);
  const std::optional<std::vector<Guess>> guesses = guesses_of(list);
  const std::optional<Difficulty> grade = parse_difficulty(difficulty);
  const std::string_view seed_text{seed};
  std::uint64_t seed_number = 0;
  const auto [end, error] =
      std::from_chars(seed_text.data(), seed_text.data() + seed_text.size(), seed_number);
  const bool seed_read = error == std::errc{} && end == seed_text.data() + seed_text.size();
  if (!guesses || (!seed_text.empty() && !seed_read)) {
    return give(failure_json());
  }
  const std::vector<Code> codes = solve_guesses(*guesses);
  const Code answer = codes.size() == 1 ? codes.front() : Code{};
  const Puzzle puzzle = puzzle_of(*guesses, answer);
  std::string code_story =
      puzzle_story(puzzle, code_puzzle_question(puzzle.guesses.size(), chosen), chosen);
  if (codes.size() == 1) {
    code_story += answer_text(answer, chosen);
  }
  return give(
      JsonObject()
          .add("ok", true)
          .add("seedLine", seed_text.empty() ? std::string{} : seed_line(seed_number, chosen))
          .add("gradeLine", grade ? difficulty_line(*grade, chosen) : std::string{})
          .add("story",
               puzzle_story(puzzle, random_puzzle_question(puzzle.guesses.size(), chosen), chosen))
          .add("codeStory", code_story)
          .add("outcome", solve_outcome_text(*guesses, codes, chosen) +
                              explanation_text(explain_guesses(*guesses), *guesses, chosen))
          .text());
}

// What play answers to an entry on the puzzle of `list`, in `language`: `kind` "wrong" or
// "right" with the code as `value`, "invalid" with the entry error's name, or "answer" for
// giving up; `tries` and `hints` count as the congratulation says them. "no-puzzle" is the line
// for a code the builder gave up on. An "invalid" entry was read as `digits` digits.
EMSCRIPTEN_KEEPALIVE const char* web_entry_text(const char* list, const char* kind,
                                                const char* value, const char* tries,
                                                const char* hints, const char* language,
                                                const char* digits) {
  const Language chosen = page_language(language);
  const std::string_view what{kind};
  if (what == "no-puzzle") {
    return give(text_json(
        std::string{in_language(chosen, NO_PUZZLE_FOR_CODE, NO_PUZZLE_FOR_CODE_ENGLISH)}));
  }
  if (what == "invalid") {
    const std::optional<EntryError> error = parse_entry_error(value);
    return give(error
                    ? text_json(message_for(*error, code_entry_messages(chosen, length_of(digits))))
                    : failure_json());
  }
  const std::optional<std::vector<Guess>> guesses = guesses_of(list);
  if (!guesses || guesses->empty()) {
    return give(failure_json());
  }
  const std::vector<Code> codes = solve_guesses(*guesses);
  if (codes.size() != 1) {
    return give(failure_json());
  }
  const Puzzle puzzle = puzzle_of(*guesses, codes.front());
  if (what == "answer") {
    return give(text_json(answer_with_reason(puzzle, chosen)));
  }
  const std::optional<Code> code = code_of(value, puzzle.code.length());
  if (!code) {
    return give(failure_json());
  }
  if (what == "wrong") {
    return give(text_json(wrong_code_text(*code, puzzle, chosen)));
  }
  const std::optional<std::size_t> tried = count_of(tries);
  const std::optional<std::size_t> hinted = count_of(hints);
  if (what != "right" || !tried || !hinted) {
    return give(failure_json());
  }
  return give(text_json(congratulation_text(*code, *tried, *hinted, chosen)));
}

}  // extern "C"
