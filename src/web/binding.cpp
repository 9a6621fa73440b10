// What the web page asks of the puzzle's core. Each function takes text and gives JSON text,
// which the page parses; the text is read by page_input and answered in the JSON of views, so
// this file only joins them to the core. A result stays valid until the next call.

#include <emscripten/emscripten.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "generate/graded.hpp"
#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/words.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"
#include "text/explanation.hpp"
#include "text/json_string.hpp"
#include "text/page_json.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/solve_outcome.hpp"
#include "text/statement.hpp"
#include "text/utf8.hpp"
#include "web/conflict_text.hpp"
#include "web/digit_notes.hpp"
#include "web/give.hpp"
#include "web/notes.hpp"
#include "web/page_input.hpp"
#include "web/text_exports.hpp"
#include "web/views.hpp"

namespace safe_puzzle::web {

namespace {

// Guesses as parse_guess_list reads them; or the JSON of what is wrong.
using GuessesOrError = std::variant<std::vector<Guess>, std::string>;

GuessesOrError guesses_or_error(std::string_view text, std::string_view separators) {
  GuessList list = parse_guess_list(text, separators);
  if (auto* error = std::get_if<GuessError>(&list)) {
    return guess_error_json(*error);
  }
  return std::get<std::vector<Guess>>(std::move(list));
}

// The puzzle's guesses as the page keeps them: comma-separated, all of one length, as many as a
// puzzle of that length has people.
GuessesOrError parse_puzzle_guesses(std::string_view text) {
  GuessesOrError list = guesses_or_error(text, ",");
  if (const auto* guesses = std::get_if<std::vector<Guess>>(&list);
      guesses != nullptr && !is_puzzle_of(*guesses)) {
    return count_error_json(guesses->size(), guesses->front().length());
  }
  return list;
}

Puzzle puzzle_of(const std::vector<Guess>& guesses, const Code& code) { return {code, guesses}; }

// A seed's puzzle of a size as every front end makes it, graded, or of `difficulty`.
std::string seed_puzzle_json(const char* seed_text, const char* digits, const char* people,
                             std::optional<Difficulty> difficulty) {
  const std::optional<std::uint64_t> seed = parse_seed(seed_text);
  if (!seed) {
    return seed_error_json(seed_text);
  }
  const std::optional<Size> size = parse_size(digits, people);
  if (!size) {
    return size_error_json(digits, people);
  }
  // A grade the size lacks is not looked for: the page says which it has and gives another.
  const bool lacking = difficulty && lacks_grade(*size, *difficulty);
  const std::optional<GradedPuzzle> made =
      lacking ? std::nullopt : random_puzzle_of_seed(*seed, *size, difficulty);
  if (!made) {
    // The command line's report without its advice to try again: the page tries again itself.
    const auto first_line = [&](Language language) {
      const std::string text =
          lacking
              ? grade_not_at_length_text(*difficulty, size->digits, language)
              : no_puzzle_of_grade_text(*difficulty, grade_search_limit(size->digits), language);
      return text.substr(0, text.find('\n'));
    };
    return JsonObject()
        .add("ok", false)
        .add("error", "no-grade")
        .add("difficulty", difficulty_name(*difficulty))
        .add("text", first_line(Language::TraditionalChinese))
        .add("english", first_line(Language::English))
        .text();
  }
  return generated_puzzle_json(*seed, made->puzzle, made->difficulty);
}

// The one code of the guesses, if they have exactly one.
std::optional<Code> only_code(const std::vector<Guess>& guesses) {
  const std::vector<Code> codes = solve_guesses(guesses);
  if (codes.size() != 1) {
    return std::nullopt;
  }
  return codes.front();
}

// The answer to a call about the puzzle of `list`: what `answer` makes of its guesses, or why
// the list is not one.
template <typename Answer>
std::string with_puzzle_guesses(std::string_view list, Answer answer) {
  GuessesOrError parsed = parse_puzzle_guesses(list);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    return std::move(*error);
  }
  return answer(std::get<std::vector<Guess>>(parsed));
}

// The same for a puzzle that must have one answer: what `answer` makes of its guesses and
// their code.
template <typename Answer>
std::string with_one_answer(std::string_view list, Answer answer) {
  return with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const std::optional<Code> code = only_code(guesses);
    return code ? answer(guesses, *code) : error_json("not-one-answer");
  });
}

}  // namespace

}  // namespace safe_puzzle::web

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// The puzzle's sizes and the largest seed, for the page's own drawing and texts: per length of
// code from minDigits, the fewest people and the usual people.
EMSCRIPTEN_KEEPALIVE const char* web_constants() {
  std::vector<std::string> fewest;
  std::vector<std::string> usual;
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    fewest.push_back(std::to_string(fewest_people(length)));
    usual.push_back(std::to_string(default_people(length)));
  }
  // The page's English texts count with the program's number words.
  std::vector<std::string> numbers;
  for (const std::string& word : number_words(Language::English)) {
    numbers.push_back(json_string(word));
  }
  return give(JsonObject()
                  .add("ok", true)
                  .add("minDigits", static_cast<std::int64_t>(MIN_CODE_LENGTH))
                  .add("maxDigits", static_cast<std::int64_t>(MAX_CODE_LENGTH))
                  .add("classicDigits", static_cast<std::int64_t>(CLASSIC_SIZE.digits))
                  .add("classicPeople", static_cast<std::int64_t>(CLASSIC_SIZE.people))
                  .add_raw("fewestPeople", json_array(fewest))
                  .add_raw("defaultPeople", json_array(usual))
                  .add("requiredMatches", static_cast<std::int64_t>(REQUIRED_MATCHES))
                  .add("largestSeed", std::to_string(LARGEST_SEED))
                  .add("longestLink", static_cast<std::int64_t>(LONGEST_LINK))
                  .add_raw("englishNumbers", json_array(numbers))
                  .text());
}

// The puzzle of `random --seed S --digits N --people P`: its seed line and story, its guesses
// and its grade. Empty `digits` and `people` are the usual size (parse_size).
EMSCRIPTEN_KEEPALIVE const char* web_seed_puzzle(const char* seed_text, const char* digits,
                                                 const char* people) {
  return give(seed_puzzle_json(seed_text, digits, people, std::nullopt));
}

// The puzzle of `random --seed S --difficulty G` of a size: seed S's puzzle, or the one of grade
// G built from it; "no-grade" when the size lacks G or the search found none.
EMSCRIPTEN_KEEPALIVE const char* web_graded_puzzle(const char* seed_text,
                                                   const char* difficulty_text, const char* digits,
                                                   const char* people) {
  const std::optional<Difficulty> difficulty = parse_difficulty(difficulty_text);
  if (!difficulty) {
    std::string names;
    for (const Grade& known : GRADES) {
      names += (names.empty() ? "" : "、") + std::string{known.name};
    }
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "difficulty")
                    .add("value", difficulty_text)
                    .add("text", "難度「" + std::string{difficulty_text} + "」不正確：必須是 " +
                                     names + " 之一。")
                    .text());
  }
  return give(seed_puzzle_json(seed_text, digits, people, difficulty));
}

// The grades, easiest first: their names (of links and the command line) and labels, and per
// length of code from minDigits the names of those a new puzzle of that length is offered in.
EMSCRIPTEN_KEEPALIVE const char* web_grades() {
  std::vector<std::string> items;
  for (const Grade& grade : GRADES) {
    JsonObject object;
    items.push_back(add_difficulty(object, grade.difficulty).text());
  }
  std::vector<std::string> offered;
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    std::vector<std::string> names;
    for (const Difficulty grade : offered_grades(length)) {
      names.push_back(json_string(difficulty_name(grade)));
    }
    offered.push_back(json_array(names));
  }
  return give(JsonObject()
                  .add("ok", true)
                  .add_raw("grades", json_array(items))
                  .add_raw("offered", json_array(offered))
                  .text());
}

// The puzzle of a link's guesses, "G1,G2,G3,G4": how many codes fit them, and its grade when one
// does, to play. Its texts, and what `solve --explain` says of guesses that are no puzzle, in
// the page's language, are web_puzzle_texts'.
EMSCRIPTEN_KEEPALIVE const char* web_guesses_puzzle(const char* list) {
  return give(with_puzzle_guesses(list, [](const std::vector<Guess>& guesses) {
    const std::vector<Code> codes = solve_guesses(guesses);
    JsonObject object;
    object.add("ok", true)
        .add("outcome", outcome_name(codes.size()))
        .add_raw("guesses", json_digit_strings(guesses))
        .add_raw("labels", json_labels(guesses.size()));
    if (codes.size() == 1) {
      add_difficulty(object, grade_puzzle(puzzle_of(guesses, codes.front())));
    }
    return object.text();
  }));
}

// The player's entry read as `play` reads a line of a puzzle of `digits` digits: a code, the
// quit word, or why it is no code (its words, in the page's language, are web_entry_text's).
// Whether a code is right, and the counts, come from playing it through the game (web_play).
EMSCRIPTEN_KEEPALIVE const char* web_judge(const char* entry_text, const char* digits) {
  const DigitEntry entry = parse_typed_entry(entry_text, entry_length_of(digits));
  if (std::holds_alternative<QuitEntry>(entry)) {
    return give(JsonObject().add("ok", true).add("kind", "quit").text());
  }
  if (const auto* error = std::get_if<EntryError>(&entry)) {
    return give(JsonObject()
                    .add("ok", true)
                    .add("kind", "invalid")
                    .add("reason", entry_error_name(*error))
                    .text());
  }
  return give(JsonObject()
                  .add("ok", true)
                  .add("kind", "code")
                  .add("code", digits_to_string(std::get<Code>(entry)))
                  .text());
}

// The whole reasoning from the guesses of `list` to their answer: every step in `language`,
// and the grade.
EMSCRIPTEN_KEEPALIVE const char* web_path(const char* list, const char* language) {
  return give(with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const std::optional<ReasoningPath> path = reason_out(guesses);
    if (!path) {
      return error_json("not-one-answer");
    }
    JsonObject object;
    object.add("ok", true).add("code", digits_to_string(path->answer));
    return add_path(object, *path, language_of(language)).text();
  }));
}

// The answer and every guess's right places, as `play` shows them when the player gives up (its
// words are web_play's, in the page's language).
EMSCRIPTEN_KEEPALIVE const char* web_give_up(const char* list) {
  return give(with_one_answer(list, [](const std::vector<Guess>& guesses, const Code& answer) {
    return JsonObject()
        .add("ok", true)
        .add("code", digits_to_string(answer))
        .add_raw("matches", json_matches(matches_of(answer, guesses)))
        .text();
  }));
}

// Typed guesses, separated by white space or commas: the outcome and its reason in `language`, as
// `solve --explain` writes them, and when one code fits, the steps to it and the grade, as
// `--steps` adds them.
EMSCRIPTEN_KEEPALIVE const char* web_solve(const char* text, const char* language) {
  const GuessesOrError parsed = guesses_or_error(text, ", \t\r\n");
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    return give(*error);
  }
  const auto& guesses = std::get<std::vector<Guess>>(parsed);
  if (guesses.empty()) {
    return give(error_json("no-guesses"));
  }
  const Language chosen = language_of(language);
  const std::vector<Code> codes = solve_guesses(guesses);
  JsonObject object;
  object.add("ok", true)
      .add("outcome", outcome_name(codes.size()))
      .add("text", solve_outcome_text(guesses, codes, chosen))
      .add("verdict", solve_verdict_text(codes, chosen))
      .add_raw("guesses", json_digit_strings(guesses))
      .add_raw("labels", json_labels(guesses.size()))
      // Guesses with one answer make a puzzle to play by link when they are a puzzle's number.
      .add("linkable", codes.size() == 1 && is_puzzle_of(guesses));
  const Explanation explanation = explain_guesses(guesses);
  add_explanation(object, explanation, guesses, chosen);
  // Each guess's right places in words, beside its row of the board the page draws.
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    std::vector<std::string> places;
    for (const MatchMask match : one->matches) {
      places.push_back(json_string(places_text(match, chosen)));
    }
    object.add_raw("places", json_array(places));
  }
  if (codes.size() == 1) {
    const std::optional<ReasoningPath> path = reason_out(guesses);
    if (path) {
      add_path(object, *path, chosen);
    }
  }
  return give(object.text());
}

// A puzzle whose only answer is the typed code, for `people` people (empty: the usual number for
// the code's length), drawn from `seed` as `for-code --seed` draws it, with its grade; or why
// there is none, in `language`. Its story, in the page's language, is web_puzzle_texts'.
EMSCRIPTEN_KEEPALIVE const char* web_make(const char* code_text, const char* seed_text,
                                          const char* people, const char* language) {
  const Language chosen = language_of(language);
  const std::optional<std::uint64_t> seed = parse_seed(seed_text);
  if (!seed) {
    return give(seed_error_json(seed_text));
  }
  const DigitEntry entry = parse_typed_code(code_text);
  const int length = entry_length(trim_white_space(code_text));
  if (!std::holds_alternative<Code>(entry)) {
    const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                       : EntryError::WrongLength;
    // In Chinese a code of the wrong length hears every length a code can have.
    const EntryMessages messages =
        chosen == Language::TraditionalChinese && error == EntryError::WrongLength
            ? code_entry_messages_of_any_length()
            : code_entry_messages(chosen, length);
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "code")
                    .add("reason", entry_error_name(error))
                    .add("length", static_cast<std::int64_t>(length))
                    .add("text", message_for(error, messages))
                    .text());
  }
  const Code& code = std::get<Code>(entry);
  const std::string digits = std::to_string(code.length());
  const std::optional<Size> size = parse_size(digits, people);
  if (!size) {
    return give(size_error_json(digits, people));
  }
  RandomEngine engine = seeded_engine(*seed);
  const std::optional<Puzzle> puzzle =
      find_puzzle_for_code(code, size->people, engine, puzzle_attempt_limit(code.length()));
  if (!puzzle) {
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "no-puzzle")
                    .add("text", std::string{in_language(chosen, NO_PUZZLE_FOR_CODE,
                                                         NO_PUZZLE_FOR_CODE_ENGLISH)})
                    .text());
  }
  JsonObject object;
  object.add("ok", true)
      .add("code", digits_to_string(puzzle->code))
      .add_raw("guesses", json_digit_strings(puzzle->guesses))
      .add_raw("labels", json_labels(puzzle->guesses.size()));
  return give(add_difficulty(object, grade_puzzle(*puzzle)).text());
}

// The rules a player's marks break, each with its sentence in `language`: `marks` holds a
// character a cell ('.', 'r' or 'w'), the guesses of `list` one after another.
EMSCRIPTEN_KEEPALIVE const char* web_conflicts(const char* list, const char* marks_text,
                                               const char* language) {
  return give(with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const auto marks =
        parse_marks(marks_text, guesses.size(), static_cast<std::size_t>(guesses.front().length()));
    if (!marks) {
      return error_json("marks");
    }
    std::vector<std::string> items;
    for (const Conflict& conflict : find_conflicts(guesses, *marks)) {
      std::vector<std::string> cells;
      for (const NoteCell& cell : conflict.cells) {
        cells.push_back(json_cell(cell.guess, cell.position));
      }
      items.push_back(JsonObject()
                          .add("kind", conflict_name(conflict.kind))
                          .add("text", conflict_text(conflict, language_of(language)))
                          .add_raw("cells", json_array(cells))
                          .text());
    }
    return JsonObject().add("ok", true).add_raw("conflicts", json_array(items)).text();
  }));
}

// The rules the player's notes grid breaks, alone or with the board's marks, each with its
// sentence in `language`: `notes` holds ten characters a place ('.' open, 'x' crossed out,
// digit 0 first), `marks` as web_conflicts takes them.
EMSCRIPTEN_KEEPALIVE const char* web_note_conflicts(const char* list, const char* marks_text,
                                                    const char* notes_text, const char* language) {
  return give(with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const int length = guesses.front().length();
    const auto marks = parse_marks(marks_text, guesses.size(), static_cast<std::size_t>(length));
    const auto notes = parse_digit_notes(notes_text, length);
    if (!marks || !notes) {
      return error_json(marks ? "notes" : "marks");
    }
    std::vector<std::string> items;
    for (const NoteConflict& conflict : find_note_conflicts(guesses, *marks, *notes)) {
      std::vector<std::string> digits;
      for (const NoteDigit& digit : conflict.digits) {
        digits.push_back(json_cell(digit.position, digit.digit));
      }
      std::vector<std::string> cells;
      for (const NoteCell& cell : conflict.cells) {
        cells.push_back(json_cell(cell.guess, cell.position));
      }
      items.push_back(JsonObject()
                          .add("text", note_conflict_text(conflict, language_of(language)))
                          .add_raw("digits", json_array(digits))
                          .add_raw("cells", json_array(cells))
                          .text());
    }
    return JsonObject().add("ok", true).add_raw("conflicts", json_array(items)).text();
  }));
}

// For the speed scripts: the puzzles of `count` seeds from `first` at a size (parse_size), each
// made as web_seed_puzzle makes it; a sum of their codes' first digits keeps the work from being
// optimised away. -1 for a seed or size it cannot read.
EMSCRIPTEN_KEEPALIVE int web_bench_size(const char* first_seed, int count, const char* digits,
                                        const char* people) {
  const std::optional<std::uint64_t> first = parse_seed(first_seed);
  const std::optional<Size> size = parse_size(digits, people);
  if (!first || !size) {
    return -1;
  }
  int sum = 0;
  for (int index = 0; index < count; ++index) {
    const std::optional<GradedPuzzle> made =
        random_puzzle_of_seed(*first + static_cast<std::uint64_t>(index), *size, std::nullopt);
    sum += made ? made->puzzle.code[0] : 0;
  }
  return sum;
}

// The same at seven digits and four people.
EMSCRIPTEN_KEEPALIVE int web_bench_random(const char* first_seed, int count) {
  return web_bench_size(first_seed, count, "", "");
}

}  // extern "C"
