/*
 * Writes JSON objects by appending to one string and ends each with a line feed. seed_and_code
 * opens an object and leaves it open; the public functions add the remaining members and close it.
 * append_explanation and append_path begin with a comma, so they may only follow an existing
 * member. Places and guess indices are shifted to count from 1, while digits keep their value.
 */
#include "text/json_lines.hpp"

#include <vector>

#include "puzzle/digits.hpp"
#include "text/json_string.hpp"

namespace safe_puzzle {

namespace {

void append_digit_strings(std::string& json, std::span<const Guess> sequences) {
  json += '[';
  for (std::size_t index = 0; index < sequences.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    json += '"' + digits_to_string(sequences[index]) + '"';
  }
  json += ']';
}

// Callers name Number outright, because it can't be deduced from a vector passed as a span.
template <class Number>
void append_numbers(std::string& json, std::span<const Number> numbers) {
  json += '[';
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    json += std::to_string(numbers[index] + 1);  // counted from 1, as the texts count
  }
  json += ']';
}

// The member's name tells the reader which alternative was held: matches, conflict or count,
// exactly one of them.
void append_explanation(std::string& json, const Explanation& explanation) {
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    json += ",\"matches\":[";
    for (std::size_t index = 0; index < one->matches.size(); ++index) {
      if (index > 0) {
        json += ',';
      }
      // Positions 0 and 5 become [1,6]; a guess without matches would give [].
      const std::vector<int> places = positions_of(one->matches[index]);
      append_numbers<int>(json, places);
    }
    json += ']';
  } else if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
    json += ",\"conflict\":";
    append_numbers<std::size_t>(json, none->conflict);
  } else {
    json += ",\"count\":" + std::to_string(std::get<SeveralAnswers>(explanation).count);
  }
}

void append_candidates(std::string& json, const std::vector<Candidate>& candidates) {
  json += '[';
  for (std::size_t index = 0; index < candidates.size(); ++index) {
    if (index > 0) {
      json += ',';
    }
    if (const auto* pair = std::get_if<PairCandidate>(&candidates[index])) {
      json += "{\"guess\":" + std::to_string(pair->guess + 1) + ",\"places\":";
      // The temporary vector lives until the call ends, which is as long as the span needs it.
      append_numbers<int>(json, positions_of(pair->places));
    } else {
      const auto& digit = std::get<DigitCandidate>(candidates[index]);
      // Position 0 with digit 0 gives {"place":1,"digit":0}: only the place is shifted.
      json += "{\"place\":" + std::to_string(digit.position + 1) +
              ",\"digit\":" + std::to_string(digit.digit);
    }
    json += '}';
  }
  json += ']';
}

// A step's own part: {"rule","text","removes","fixes"}, without the braces.
void append_step_body(std::string& json, const Step& step, Language language) {
  // Begins without a comma, so that a caller can open the object with it or put "level" and a
  // comma first.
  json += "\"rule\":" + json_string(rule_ascii_id(step)) +
          ",\"text\":" + json_string(step_text(step, language)) + ",\"removes\":";
  append_candidates(json, step.removes);
  json += ",\"fixes\":";
  append_candidates(json, step.fixes);
}

void append_path(std::string& json, const ReasoningPath& path, Language language) {
  json += ",\"difficulty\":\"";
  json += difficulty_name(path.difficulty);
  json += "\",\"steps\":[";
  for (std::size_t index = 0; index < path.steps.size(); ++index) {
    const Step& step = path.steps[index];
    json += index > 0 ? ",{" : "{";
    json += "\"level\":" + std::to_string(step.level) + ',';
    append_step_body(json, step, language);
    json += ",\"name\":" + json_string(rule_name(step, language)) + ",\"then\":[";
    // Nested entries get only the shared body: no level, name or further `then`, so deeper nesting
    // isn't written.
    for (std::size_t entry = 0; entry < step.then.size(); ++entry) {
      json += entry > 0 ? ",{" : "{";
      append_step_body(json, step.then[entry], language);
      json += '}';
    }
    json += "]}";
  }
  json += ']';
}

// The seed as a string: a number above 2^53 would be rounded by JavaScript and jq 1.6 into the
// seed of another puzzle.
std::string seed_and_code(std::uint64_t seed, const Code& code) {
  // No closing brace: the caller adds "guesses" and ends the object.
  return "{\"seed\":\"" + std::to_string(seed) + "\",\"code\":\"" + digits_to_string(code) + "\"";
}

}  // namespace

std::string puzzle_json(std::uint64_t seed, const Puzzle& puzzle,
                        std::optional<Difficulty> difficulty) {
  std::string json = seed_and_code(seed, puzzle.code) + ",\"guesses\":";
  append_digit_strings(json, puzzle.guesses);
  // Without a grade the member is left out rather than written as null.
  if (difficulty) {
    json += ",\"difficulty\":\"";
    json += difficulty_name(*difficulty);
    json += '"';
  }
  return json + "}\n";
}

std::string no_puzzle_json(std::uint64_t seed, const Code& code) {
  return seed_and_code(seed, code) + ",\"guesses\":[]}\n";
}

// An empty Code stands for no code and prints as "code":"".
std::string no_graded_puzzle_json(std::uint64_t seed) { return no_puzzle_json(seed, Code{}); }

std::string solve_json(std::span<const Guess> guesses, std::string_view result,
                       std::span<const Code> codes, const std::optional<Explanation>& explanation,
                       const ReasoningPath* path, Language language) {
  std::string json = "{\"guesses\":";
  append_digit_strings(json, guesses);
  json += ",\"result\":\"";
  // Goes in unescaped, so a quote or backslash here would break the JSON.
  json += result;
  json += "\",\"codes\":";
  append_digit_strings(json, codes);
  if (explanation) {
    append_explanation(json, *explanation);
  }
  // A null path adds nothing; otherwise its members come after the explanation's.
  if (path != nullptr) {
    append_path(json, *path, language);
  }
  return json + "}\n";
}

}  // namespace safe_puzzle
