/*
 * Writes puzzles and solving results as JSON by appending to one string, with no JSON library. The
 * public functions open the object, the helpers append arrays or members in a fixed order, and the
 * public function closes the object with a line feed. Each helper relies on its caller for the
 * surrounding punctuation.
 */
#include "cli/json.hpp"

#include <vector>

#include "puzzle/digits.hpp"

namespace safe_puzzle {

namespace {

// An empty span gives [], which is how a result without codes is written.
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

// Callers name the type explicitly, because it cannot be deduced from a vector passed as a span.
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

// Each branch starts with a comma, so the object must already have a member.
void append_explanation(std::string& json, const Explanation& explanation) {
  if (const auto* one = std::get_if<OneAnswer>(&explanation)) {
    json += ",\"matches\":[";
    for (std::size_t index = 0; index < one->matches.size(); ++index) {
      if (index > 0) {
        json += ',';
      }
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

// Leaves the object open: the caller adds the guesses and the closing brace.
std::string seed_and_code(std::uint64_t seed, const Code& code) {
  return "{\"seed\":" + std::to_string(seed) + ",\"code\":\"" + digits_to_string(code) + "\"";
}

}  // namespace

std::string puzzle_json(std::uint64_t seed, const Puzzle& puzzle) {
  std::string json = seed_and_code(seed, puzzle.code) + ",\"guesses\":";
  append_digit_strings(json, puzzle.guesses);
  return json + "}\n";
}

std::string no_puzzle_json(std::uint64_t seed, const Code& code) {
  return seed_and_code(seed, code) + ",\"guesses\":[]}\n";
}

std::string solve_json(std::span<const Guess> guesses, std::string_view result,
                       std::span<const Code> codes, const std::optional<Explanation>& explanation) {
  std::string json = "{\"guesses\":";
  append_digit_strings(json, guesses);
  json += ",\"result\":\"";
  json += result;
  json += "\",\"codes\":";
  append_digit_strings(json, codes);
  // Without an explanation no member is added, not even a null one.
  if (explanation) {
    append_explanation(json, *explanation);
  }
  return json + "}\n";
}

}  // namespace safe_puzzle
