#include "cli/json.hpp"

#include "puzzle/digits.hpp"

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
                       std::span<const Code> codes) {
  std::string json = "{\"guesses\":";
  append_digit_strings(json, guesses);
  json += ",\"result\":\"";
  json += result;
  json += "\",\"codes\":";
  append_digit_strings(json, codes);
  return json + "}\n";
}

}  // namespace safe_puzzle
