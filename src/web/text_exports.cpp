// The program's texts for the page, in the language it asks for ("en", or the program's own):
// the statement, the verdicts on codes, the answer and the reasons, written by the same code as
// the command line's, so the page and `--lang en` say the same.

#include "web/text_exports.hpp"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Comma-separated guesses as the page keeps them, of any number (a solve's too); none when one
// is no guess of the first's length.
std::optional<std::vector<Guess>> guesses_of(std::string_view list) {
  GuessList parsed = parse_guess_list(list, ",");
  auto* guesses = std::get_if<std::vector<Guess>>(&parsed);
  return guesses == nullptr ? std::nullopt : std::optional{std::move(*guesses)};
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
  const Language chosen = language_of(language);
  const std::optional<std::vector<Guess>> guesses = guesses_of(list);
  const std::optional<Difficulty> grade = parse_difficulty(difficulty);
  const std::string_view seed_text{seed};
  const std::optional<std::uint64_t> seed_number = parse_seed(seed_text);
  if (!guesses || (!seed_text.empty() && !seed_number)) {
    return give(failure_json());
  }
  const std::vector<Code> codes = solve_guesses(*guesses);
  const Code answer = codes.size() == 1 ? codes.front() : Code{};
  const Puzzle puzzle{answer, *guesses};
  std::string code_story =
      puzzle_story(puzzle, code_puzzle_question(puzzle.guesses.size(), chosen), chosen);
  if (codes.size() == 1) {
    code_story += answer_text(answer, chosen);
  }
  return give(
      JsonObject()
          .add("ok", true)
          .add("seedLine", seed_text.empty() ? std::string{} : seed_line(*seed_number, chosen))
          .add("gradeLine", grade ? difficulty_line(*grade, chosen) : std::string{})
          .add("story",
               puzzle_story(puzzle, random_puzzle_question(puzzle.guesses.size(), chosen), chosen))
          .add("codeStory", code_story)
          .add("outcome", solve_outcome_text(*guesses, codes, chosen) +
                              explanation_text(explain_guesses(*guesses), *guesses, chosen))
          .text());
}

// What the page says of an entry that is no code, in `language`: `kind` "invalid" with the entry
// error's name as `value`, read as an entry of `digits` digits, or "no-puzzle", the line for a
// code the builder gave up on. A game's codes, hints and answer are worded by web_play.
EMSCRIPTEN_KEEPALIVE const char* web_entry_text(const char* kind, const char* value,
                                                const char* digits, const char* language) {
  const Language chosen = language_of(language);
  const std::string_view what{kind};
  if (what == "no-puzzle") {
    return give(text_json(
        std::string{in_language(chosen, NO_PUZZLE_FOR_CODE, NO_PUZZLE_FOR_CODE_ENGLISH)}));
  }
  const std::optional<EntryError> error = parse_entry_error(value);
  if (what != "invalid" || !error) {
    return give(failure_json());
  }
  return give(text_json(message_for(*error, code_entry_messages(chosen, entry_length_of(digits)))));
}

}  // extern "C"
