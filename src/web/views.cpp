#include "web/views.hpp"

#include <string>
#include <vector>

#include "puzzle/digits.hpp"
#include "puzzle/names.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "text/explanation.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/size_text.hpp"
#include "text/statement.hpp"

namespace safe_puzzle::web {

// Why a list of guesses is not one, as the page shows it: "lengths" when the item is a guess of
// another size than the first's, with the reason in both languages for the rest.
std::string guess_error_json(const GuessError& error) {
  if (error.other_length) {
    const auto length = static_cast<int>(error.item.size());  // ASCII digits, one byte each
    return JsonObject()
        .add("ok", false)
        .add("error", "lengths")
        .add("index", static_cast<std::int64_t>(error.index))
        .add("item", error.item)
        .add("length", static_cast<std::int64_t>(error.length))
        .add("text",
             mixed_lengths_text(error.length, error.index, length, Language::TraditionalChinese))
        .add("english", mixed_lengths_text(error.length, error.index, length, Language::English))
        .text();
  }
  // The first item sets the length; when its own is none a code has, every length is named.
  const bool any_length = error.index == 0 && error.reason == EntryError::WrongLength;
  return JsonObject()
      .add("ok", false)
      .add("error", "guess")
      .add("index", static_cast<std::int64_t>(error.index))
      .add("item", error.item)
      .add("reason", entry_error_name(error.reason))
      .add("length", static_cast<std::int64_t>(error.length))
      .add("text", message_for(error.reason, any_length ? guess_entry_messages_of_any_length()
                                                        : guess_entry_messages(error.length)))
      .add("english", message_for(error.reason, any_length ? english_entry_reasons_of_any_length()
                                                           : english_entry_reasons(error.length)))
      .text();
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
                            std::span<const Guess> guesses, Language language) {
  object.add("explanation", explanation_text(explanation, guesses, language));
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

// The seed as the link gave it: the page words the error in its own language, with the range.
std::string seed_error_json(std::string_view seed) {
  return JsonObject().add("ok", false).add("error", "seed").add("value", seed).text();
}

// The grade's name (of links and the command line) and its label, as the grade menus name it.
// Its line, as `random` writes it after the seed line, is a text of web_puzzle_texts.
JsonObject& add_difficulty(JsonObject& object, Difficulty difficulty) {
  return object.add("difficulty", difficulty_name(difficulty))
      .add("difficultyLabel", difficulty_label(difficulty));
}

std::string json_cell(int guess, int position) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "[" + std::string.
  std::string text{"["};
  text.append(std::to_string(guess)).append(",").append(std::to_string(position)).append("]");
  return text;
}

// Step `index` of a path as the page shows it: its sentence in `language`, its level, the cells
// it speaks of as [guess, position] from 0, and as the program writes it, in `language`, in a path
// (`line`) and as play's hint (`hint`).
std::string step_json(const ReasoningPath& path, std::size_t index, Language language) {
  const Step& step = path.steps[index];
  std::vector<std::string> cells;
  for (const GuessCell& cell : step.cells) {
    cells.push_back(json_cell(cell.guess, cell.position));
  }
  const auto entries = [language](const std::vector<Step>& steps) {
    std::vector<std::string> items;
    items.reserve(steps.size());
    for (const Step& entry : steps) {
      items.push_back(JsonObject()
                          .add("rule", rule_ascii_id(entry))
                          .add("text", step_text(entry, language))
                          .text());
    }
    return json_array(items);
  };
  return JsonObject()
      .add("level", static_cast<std::int64_t>(step.level))
      .add("rule", rule_ascii_id(step))
      .add("name", rule_name(step, language))
      .add_raw("then", entries(step.then))
      .add_raw("supposing", entries(step.supposing))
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

// What the page draws of a generated puzzle: its seed, guesses and grade. Its texts, in the
// page's language, are web_puzzle_texts'.
std::string generated_puzzle_json(std::uint64_t seed, const Puzzle& puzzle, Difficulty difficulty) {
  JsonObject object;
  object.add("ok", true)
      .add("seed", std::to_string(seed))
      .add("outcome", "unique")  // the generator's puzzles have one answer
      .add_raw("guesses", json_digit_strings(puzzle.guesses))
      .add_raw("labels", json_labels(puzzle.guesses.size()));
  return add_difficulty(object, difficulty).text();
}

// Why a link's list is not a puzzle's: it has `count` guesses of `length` digits, and a puzzle
// of that length has fewest_people to `length` of them.
std::string count_error_json(std::size_t count, int length) {
  const int fewest = fewest_people(length);
  return JsonObject()
      .add("ok", false)
      .add("error", "count")
      .add("count", static_cast<std::int64_t>(count))
      .add("length", static_cast<std::int64_t>(length))
      .add("fewest", static_cast<std::int64_t>(fewest))
      .add("most", static_cast<std::int64_t>(length))
      .add("text", std::to_string(length) + " 位數的猜測必須有 " + std::to_string(fewest) + " 到 " +
                       std::to_string(length) + " 個，這裡有 " + std::to_string(count) + " 個。")
      .text();
}

// Why a link's or a choice's size makes no puzzle: the values as given, and the sizes that do.
std::string size_error_json(std::string_view digits, std::string_view people) {
  // What the size breaks: the people its digits can have, or the lengths a code can have.
  const std::optional<std::uint64_t> length =
      digits.empty() ? CLASSIC_SIZE.digits : parse_whole(digits, MAX_CODE_LENGTH);
  const auto rule = [&length](Language language) {
    return length && is_code_length(static_cast<int>(*length))
               ? people_range_text(static_cast<int>(*length), language)
               : code_lengths_text(language);
  };
  return JsonObject()
      .add("ok", false)
      .add("error", "size")
      .add("digits", digits)
      .add("people", people)
      .add("text", rule(Language::TraditionalChinese))
      .add("english", rule(Language::English))
      .text();
}

}  // namespace safe_puzzle::web
