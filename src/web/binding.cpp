// What the web page asks of the puzzle's core. Each function takes text and gives JSON text,
// which the page parses; the program's own texts are in it as the console writes them, beside
// the facts the page needs to draw (cells to mark, kinds of errors for the English page).
// A result stays valid until the next call.

#include <emscripten/emscripten.h>

#include <array>
#include <charconv>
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
#include "puzzle/solver.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"
#include "text/explanation.hpp"
#include "text/page_json.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/solve_outcome.hpp"
#include "text/statement.hpp"
#include "text/utf8.hpp"
#include "web/conflict_text.hpp"
#include "web/notes.hpp"
#include "web/text_exports.hpp"

namespace safe_puzzle::web {

namespace {

const char* give(std::string json) {
  static std::string result;
  result = std::move(json);
  return result.c_str();
}

// A whole number written in decimal digits alone, at most `largest`: no sign, no space.
std::optional<std::uint64_t> parse_whole(std::string_view text, std::uint64_t largest) {
  std::uint64_t number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc{} ||
      end != last || number > largest) {
    return std::nullopt;
  }
  return number;
}

// A seed as `random --seed` takes it: 0 to 2^64 - 1.
constexpr std::uint64_t LARGEST_SEED = std::numeric_limits<std::uint64_t>::max();

std::optional<std::uint64_t> parse_seed(std::string_view text) {
  return parse_whole(text, LARGEST_SEED);
}

// A count the page keeps in its saved game (codes tried, hints taken, the next step): far more
// than anyone plays, and one more still fits every integer type it meets.
constexpr std::uint64_t LARGEST_COUNT = std::numeric_limits<std::int32_t>::max() - 1;

std::optional<std::size_t> parse_count(std::string_view text) {
  const std::optional<std::uint64_t> count = parse_whole(text, LARGEST_COUNT);
  if (!count) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*count);
}

// A typed entry as the console reads a line: white space around it dropped, then the entry rule.
DigitEntry parse_typed_entry(std::string_view text) {
  if (!is_valid_utf8(text)) {
    return EntryError::NotDigit;
  }
  return parse_digit_entry(trim_white_space(text));
}

// Guesses separated by `separators`, each seven different digits; or the JSON of what is wrong.
using GuessList = std::variant<std::vector<Guess>, std::string>;

GuessList parse_guess_list(std::string_view text, std::string_view separators) {
  std::vector<Guess> guesses;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty() && separators != ",") {
      continue;  // runs of white space between typed guesses
    }
    const DigitEntry entry = parse_digit_entry(item);
    if (const auto* guess = std::get_if<Code>(&entry)) {
      guesses.push_back(*guess);
      continue;
    }
    const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                       : EntryError::WrongLength;
    return JsonObject()
        .add("ok", false)
        .add("error", "guess")
        .add("index", static_cast<std::int64_t>(guesses.size()))
        .add("item", item)
        .add("reason", entry_error_name(error))
        .add("text", message_for(error, guess_entry_messages()))
        .text();
  }
  return guesses;
}

// The puzzle's guesses as the page keeps them: exactly GUESS_COUNT of them, comma-separated.
GuessList parse_puzzle_guesses(std::string_view text) {
  GuessList list = parse_guess_list(text, ",");
  if (const auto* guesses = std::get_if<std::vector<Guess>>(&list);
      guesses != nullptr && guesses->size() != GUESS_COUNT) {
    const auto count = static_cast<std::int64_t>(guesses->size());
    return JsonObject()
        .add("ok", false)
        .add("error", "count")
        .add("count", count)
        .add("expected", static_cast<std::int64_t>(GUESS_COUNT))
        .add("text", "猜測必須剛好 " + std::to_string(GUESS_COUNT) + " 個，這裡有 " +
                         std::to_string(count) + " 個。")
        .text();
  }
  return list;
}

Puzzle puzzle_of(const std::vector<Guess>& guesses, const Code& code) {
  Puzzle puzzle{code, {}};
  std::copy(guesses.begin(), guesses.end(), puzzle.guesses.begin());
  return puzzle;
}

// The one code of the guesses, if they have exactly one.
std::optional<Code> only_code(const std::vector<Guess>& guesses) {
  const std::vector<Code> codes = solve_guesses(guesses);
  if (codes.size() != 1) {
    return std::nullopt;
  }
  return codes.front();
}

std::string_view outcome_name(std::size_t fitting) {
  if (fitting == 0) {
    return "none";
  }
  return fitting == 1 ? "unique" : "several";
}

std::string_view verdict_name(FitVerdict verdict) {
  switch (verdict) {
    case FitVerdict::Fits:
      return "fits";
    case FitVerdict::TooFewMatches:
      return "too-few";
    case FitVerdict::TooManyMatches:
      return "too-many";
    case FitVerdict::NeighbouringMatches:
      break;
  }
  return "neighbours";
}

std::string json_matches(std::span<const MatchMask> matches) {
  std::vector<std::string> items;
  for (const MatchMask mask : matches) {
    items.push_back(json_positions(mask));
  }
  return json_array(items);
}

// The explanation's facts beside its text: the right places, the guesses of a conflict, or the
// number of codes.
JsonObject& add_explanation(JsonObject& object, const Explanation& explanation,
                            std::span<const Guess> guesses) {
  object.add("explanation", explanation_text(explanation, guesses));
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    object.add("code", digits_to_string(one->code)).add_raw("matches", json_matches(one->matches));
  } else if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
    std::vector<std::string> items;
    for (const std::size_t index : none->conflict) {
      items.push_back(std::to_string(index));
    }
    object.add_raw("conflict", json_array(items));
  } else {
    object.add("count", static_cast<std::int64_t>(std::get<SeveralAnswers>(explanation).count));
  }
  return object;
}

std::string error_json(std::string_view error) {
  return JsonObject().add("ok", false).add("error", error).text();
}

// The guesses' names as the program's texts give them: A, B, ..., Z, AA, AB, ...
std::string json_labels(std::size_t count) {
  std::vector<std::string> labels;
  labels.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    labels.push_back(json_string(guess_label(index)));
  }
  return json_array(labels);
}

std::string seed_error_json(std::string_view seed) {
  return JsonObject()
      .add("ok", false)
      .add("error", "seed")
      .add("value", seed)
      .add("text", "種子「" + std::string{seed} + "」不正確：必須是 0 到 " +
                       std::to_string(LARGEST_SEED) + " 的整數。")
      .text();
}

// The answer to a call about the puzzle of `list`: what `answer` makes of its guesses, or why
// the list is not one.
template <typename Answer>
std::string with_puzzle_guesses(std::string_view list, Answer answer) {
  GuessList parsed = parse_puzzle_guesses(list);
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

// Every grade, easiest first.
constexpr std::array<Difficulty, 4> DIFFICULTIES{Difficulty::Easy, Difficulty::Medium,
                                                 Difficulty::Hard, Difficulty::Expert};

// The grade's name and label, and its line as `random` writes it after the seed line.
JsonObject& add_difficulty(JsonObject& object, Difficulty difficulty) {
  return object.add("difficulty", difficulty_name(difficulty))
      .add("difficultyLabel", difficulty_label(difficulty))
      .add("gradeLine", difficulty_line(difficulty));
}

// "en" for the English page; the program's own language otherwise.
Language language_of(std::string_view code) {
  return code == "en" ? Language::English : Language::TraditionalChinese;
}

// Step `index` of a path as the page shows it: its sentence in `language`, its level, the cells
// it speaks of as [guess, position] from 0, and as the program writes it, in `language`, in a path
// (`line`) and as play's hint (`hint`).
std::string step_json(const ReasoningPath& path, std::size_t index, Language language) {
  const Step& step = path.steps[index];
  std::vector<std::string> cells;
  for (const GuessCell& cell : step.cells) {
    cells.push_back("[" + std::to_string(cell.guess) + "," + std::to_string(cell.position) + "]");
  }
  std::vector<std::string> then;
  for (const Step& entry : step.then) {
    then.push_back(JsonObject()
                       .add("rule", rule_ascii_id(entry))
                       .add("text", step_text(entry, language))
                       .text());
  }
  return JsonObject()
      .add("level", static_cast<std::int64_t>(step.level))
      .add("rule", rule_ascii_id(step))
      .add("name", rule_name(step, language))
      .add_raw("then", json_array(then))
      .add("text", step_text(step, language))
      .add("line", step_line(index, step, language))
      .add("hint", step_hint_text(index, path, language))
      .add_raw("cells", json_array(cells))
      .text();
}

// Every step, then the whole path as `solve --steps` and giving up in play write it.
JsonObject& add_path(JsonObject& object, const ReasoningPath& path, Language language) {
  std::vector<std::string> items;
  items.reserve(path.steps.size());
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    items.push_back(step_json(path, index, language));
  }
  object.add_raw("steps", json_array(items)).add("pathText", path_text(path, language));
  return add_difficulty(object, path.difficulty);
}

// What the page shows of a generated puzzle: its seed line, story and guesses, and its grade.
std::string generated_puzzle_json(std::uint64_t seed, const Puzzle& puzzle, Difficulty difficulty) {
  JsonObject object;
  object.add("ok", true)
      .add("seed", std::to_string(seed))
      .add("outcome", "unique")  // the generator's puzzles have one answer
      .add("seedLine", seed_line(seed))
      .add("story", puzzle_story(puzzle, RANDOM_PUZZLE_QUESTION))
      .add_raw("guesses", json_digit_strings(puzzle.guesses))
      .add_raw("labels", json_labels(puzzle.guesses.size()));
  return add_difficulty(object, difficulty).text();
}

}  // namespace

}  // namespace safe_puzzle::web

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// The puzzle's sizes and the largest seed, for the page's own drawing and texts.
EMSCRIPTEN_KEEPALIVE const char* web_constants() {
  return give(JsonObject()
                  .add("ok", true)
                  .add("codeLength", static_cast<std::int64_t>(CODE_LENGTH))
                  .add("guessCount", static_cast<std::int64_t>(GUESS_COUNT))
                  .add("requiredMatches", static_cast<std::int64_t>(REQUIRED_MATCHES))
                  .add("largestSeed", std::to_string(LARGEST_SEED))
                  .text());
}

// The puzzle of `random --seed S`: its seed line and story, its guesses and its grade.
EMSCRIPTEN_KEEPALIVE const char* web_seed_puzzle(const char* seed_text) {
  const std::optional<std::uint64_t> seed = parse_seed(seed_text);
  if (!seed) {
    return give(seed_error_json(seed_text));
  }
  RandomEngine engine = seeded_engine(*seed);
  const Puzzle puzzle = generate_random_puzzle(engine);
  return give(generated_puzzle_json(*seed, puzzle, grade_puzzle(puzzle)));
}

// The puzzle of `random --seed S --difficulty G`: the first puzzle of grade G that the engine
// seeded with S draws.
EMSCRIPTEN_KEEPALIVE const char* web_graded_puzzle(const char* seed_text,
                                                   const char* difficulty_text) {
  const std::optional<std::uint64_t> seed = parse_seed(seed_text);
  if (!seed) {
    return give(seed_error_json(seed_text));
  }
  const std::optional<Difficulty> difficulty = parse_difficulty(difficulty_text);
  if (!difficulty) {
    std::string names;
    for (const Difficulty known : DIFFICULTIES) {
      names += (names.empty() ? "" : "、") + std::string{difficulty_name(known)};
    }
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "difficulty")
                    .add("value", difficulty_text)
                    .add("text", "難度「" + std::string{difficulty_text} + "」不正確：必須是 " +
                                     names + " 之一。")
                    .text());
  }
  RandomEngine engine = seeded_engine(*seed);
  const GradedPuzzle graded = generate_puzzle_of(engine, *difficulty);
  return give(generated_puzzle_json(*seed, graded.puzzle, graded.difficulty));
}

// The grades, easiest first: their names (of links and the command line) and labels.
EMSCRIPTEN_KEEPALIVE const char* web_grades() {
  std::vector<std::string> items;
  for (const Difficulty difficulty : DIFFICULTIES) {
    JsonObject object;
    items.push_back(add_difficulty(object, difficulty).text());
  }
  return give(JsonObject().add("ok", true).add_raw("grades", json_array(items)).text());
}

// The puzzle of a link's guesses, "G1,G2,G3,G4": to play when one code fits them; otherwise
// what `solve --explain` says of them.
EMSCRIPTEN_KEEPALIVE const char* web_guesses_puzzle(const char* list) {
  return give(with_puzzle_guesses(list, [](const std::vector<Guess>& guesses) {
    const std::vector<Code> codes = solve_guesses(guesses);
    JsonObject object;
    object.add("ok", true)
        .add("outcome", outcome_name(codes.size()))
        .add("story", puzzle_story(puzzle_of(guesses, Code{}), RANDOM_PUZZLE_QUESTION))
        .add_raw("guesses", json_digit_strings(guesses))
        .add_raw("labels", json_labels(guesses.size()));
    if (codes.size() != 1) {
      object.add("text", solve_outcome_text(guesses, codes));
      add_explanation(object, explain_guesses(guesses), guesses);
    } else {
      add_difficulty(object, grade_puzzle(puzzle_of(guesses, codes.front())));
    }
    return object.text();
  }));
}

// The player's entry against the puzzle of `list`, after `tries_text` codes and `hints_text`
// hints (the saved game's counts, as decimal text): the right code, a wrong one with its
// reasons, the quit word, or why the entry is no code.
EMSCRIPTEN_KEEPALIVE const char* web_judge(const char* list, const char* entry_text,
                                           const char* tries_text, const char* hints_text) {
  const std::optional<std::size_t> tries = parse_count(tries_text);
  const std::optional<std::size_t> hints = parse_count(hints_text);
  if (!tries || !hints) {
    return give(error_json("counts"));
  }
  return give(with_one_answer(list, [&](const std::vector<Guess>& guesses, const Code& answer) {
    const DigitEntry entry = parse_typed_entry(entry_text);
    if (std::holds_alternative<QuitEntry>(entry)) {
      return JsonObject().add("ok", true).add("kind", "quit").text();
    }
    if (const auto* error = std::get_if<EntryError>(&entry)) {
      return JsonObject()
          .add("ok", true)
          .add("kind", "invalid")
          .add("reason", entry_error_name(*error))
          .add("text", message_for(*error, code_entry_messages()))
          .text();
    }
    const Code& code = std::get<Code>(entry);
    if (code == answer) {
      return JsonObject()
          .add("ok", true)
          .add("kind", "right")
          .add("code", digits_to_string(code))
          .add("text", congratulation_text(code, *tries + 1, *hints))
          .text();
    }
    std::vector<std::string> verdicts;
    for (const Guess& guess : guesses) {
      const GuessFit fit = judge_guess(code, guess);
      verdicts.push_back(JsonObject()
                             .add("verdict", verdict_name(fit.verdict))
                             .add_raw("places", json_positions(fit.matches))
                             .text());
    }
    return JsonObject()
        .add("ok", true)
        .add("kind", "wrong")
        .add("code", digits_to_string(code))
        .add("text", wrong_code_text(code, puzzle_of(guesses, answer)))
        .add_raw("verdicts", json_array(verdicts))
        .text();
  }));
}

// Step `index_text` (decimal, 0 for the first) of the reasoning from the guesses of `list` to
// their answer, its sentence in `language` ("en" or the program's own), with the count of
// steps; or, past the last step, "done" and the answer as play's last hint gives it.
EMSCRIPTEN_KEEPALIVE const char* web_step(const char* list, const char* index_text,
                                          const char* language) {
  const std::optional<std::size_t> index = parse_count(index_text);
  if (!index) {
    return give(error_json("no-step"));
  }
  return give(with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const std::optional<ReasoningPath> path = reason_out(guesses);
    if (!path) {
      return error_json("no-step");
    }
    const auto count = static_cast<std::int64_t>(path->steps.size());
    if (*index >= path->steps.size()) {
      return JsonObject()
          .add("ok", true)
          .add("done", true)
          .add("count", count)
          .add("code", digits_to_string(path->answer))
          .add("text", step_hint_text(path->steps.size(), *path))
          .add_raw("matches", json_matches(matches_of(path->answer, guesses)))
          .text();
    }
    return JsonObject()
        .add("ok", true)
        .add("done", false)
        .add("index", static_cast<std::int64_t>(*index))
        .add("count", count)
        .add_raw("step", step_json(*path, *index, language_of(language)))
        .text();
  }));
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

// The answer and every guess's right places, as `play` shows them when the player gives up.
EMSCRIPTEN_KEEPALIVE const char* web_give_up(const char* list) {
  return give(with_one_answer(list, [](const std::vector<Guess>& guesses, const Code& answer) {
    return JsonObject()
        .add("ok", true)
        .add("code", digits_to_string(answer))
        .add("text", answer_with_reason(puzzle_of(guesses, answer)))
        .add_raw("matches", json_matches(matches_of(answer, guesses)))
        .text();
  }));
}

// Typed guesses, separated by white space or commas: the outcome and its reason, as
// `solve --explain` writes them, and when one code fits, the steps to it in `language` and the
// grade, as `--steps` adds them.
EMSCRIPTEN_KEEPALIVE const char* web_solve(const char* text, const char* language) {
  const GuessList parsed = parse_guess_list(text, ", \t\r\n");
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    return give(*error);
  }
  const auto& guesses = std::get<std::vector<Guess>>(parsed);
  if (guesses.empty()) {
    return give(error_json("no-guesses"));
  }
  const std::vector<Code> codes = solve_guesses(guesses);
  JsonObject object;
  object.add("ok", true)
      .add("outcome", outcome_name(codes.size()))
      .add("text", solve_outcome_text(guesses, codes))
      .add_raw("guesses", json_digit_strings(guesses))
      .add_raw("labels", json_labels(guesses.size()));
  add_explanation(object, explain_guesses(guesses), guesses);
  if (codes.size() == 1) {
    const std::optional<ReasoningPath> path = reason_out(guesses);
    if (path) {
      add_path(object, *path, language_of(language));
    }
  }
  return give(object.text());
}

// A puzzle whose only answer is the typed code, drawn from `seed` as `for-code --seed` draws it.
EMSCRIPTEN_KEEPALIVE const char* web_make(const char* code_text, const char* seed_text) {
  const std::optional<std::uint64_t> seed = parse_seed(seed_text);
  if (!seed) {
    return give(seed_error_json(seed_text));
  }
  const DigitEntry entry = parse_typed_entry(code_text);
  if (!std::holds_alternative<Code>(entry)) {
    const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                       : EntryError::WrongLength;
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "code")
                    .add("reason", entry_error_name(error))
                    .add("text", message_for(error, code_entry_messages()))
                    .text());
  }
  RandomEngine engine = seeded_engine(*seed);
  const std::optional<Puzzle> puzzle = find_puzzle_for_code(std::get<Code>(entry), engine);
  if (!puzzle) {
    return give(JsonObject()
                    .add("ok", false)
                    .add("error", "no-puzzle")
                    .add("text", NO_PUZZLE_FOR_CODE)
                    .text());
  }
  return give(
      JsonObject()
          .add("ok", true)
          .add("code", digits_to_string(puzzle->code))
          .add("story", puzzle_story(*puzzle, CODE_PUZZLE_QUESTION) + answer_text(puzzle->code))
          .add_raw("guesses", json_digit_strings(puzzle->guesses))
          .add_raw("labels", json_labels(puzzle->guesses.size()))
          .text());
}

// The rules a player's marks break, each with its sentence in `language`: `marks` holds a
// character a cell ('.', 'r' or 'w'), the guesses of `list` one after another.
EMSCRIPTEN_KEEPALIVE const char* web_conflicts(const char* list, const char* marks_text,
                                               const char* language) {
  return give(with_puzzle_guesses(list, [&](const std::vector<Guess>& guesses) {
    const auto marks = parse_marks(marks_text, guesses.size());
    if (!marks) {
      return error_json("marks");
    }
    std::vector<std::string> items;
    for (const Conflict& conflict : find_conflicts(guesses, *marks)) {
      std::vector<std::string> cells;
      for (const NoteCell& cell : conflict.cells) {
        cells.push_back("[" + std::to_string(cell.guess) + "," + std::to_string(cell.position) +
                        "]");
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

// For the speed script: the puzzles of `count` seeds from `first`, each made as web_seed_puzzle
// makes it; a sum of their codes' first digits keeps the work from being optimised away.
EMSCRIPTEN_KEEPALIVE int web_bench_random(const char* first_seed, int count) {
  const std::optional<std::uint64_t> first = parse_seed(first_seed);
  if (!first) {
    return -1;
  }
  int sum = 0;
  for (int index = 0; index < count; ++index) {
    RandomEngine engine = seeded_engine(*first + static_cast<std::uint64_t>(index));
    sum += generate_random_puzzle(engine).code[0];
  }
  return sum;
}

}  // extern "C"
