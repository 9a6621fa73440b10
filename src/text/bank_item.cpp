/*
 * Writes a puzzle as a single JSON object on one line, by appending to a string in a fixed field
 * order. Free text goes through json_string, while digits and grade names are put between quotes
 * as they stand. The solution comes from solve_json as finished JSON and is embedded unquoted, so
 * it becomes a nested object.
 */
#include "text/bank_item.hpp"

#include <array>

#include "puzzle/digits.hpp"
#include "text/effort.hpp"
#include "text/json_lines.hpp"
#include "text/json_string.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

std::string bank_item_id(std::string_view version, Size size, std::optional<Difficulty> asked,
                         std::uint64_t seed) {
  std::string id{version};
  // A size of 5 digits and 4 people with seed 7 and no grade asked gives "<version>-5x4-any-7".
  id += '-' + std::to_string(size.digits) + 'x' + std::to_string(size.people) + '-';
  id += asked ? difficulty_name(*asked) : std::string_view{"any"};
  return id + '-' + std::to_string(seed);
}

std::string bank_item_json(std::string_view id, std::uint64_t seed, std::string_view version,
                           const Puzzle& puzzle, const ReasoningPath& path, Language language) {
  const std::size_t people = puzzle.guesses.size();
  // The seed is quoted because readers that hold JSON numbers as doubles would lose digits above
  // 2^53.
  std::string json = "{\"id\":" + json_string(id) + ",\"seed\":\"" + std::to_string(seed) +
                     "\",\"version\":" + json_string(version) +
                     ",\"digits\":" + std::to_string(puzzle.code.length()) +
                     ",\"people\":" + std::to_string(people) + ",\"guesses\":[";
  for (std::size_t index = 0; index < people; ++index) {
    json += (index > 0 ? ",\"" : "\"") + digits_to_string(puzzle.guesses[index]) + '"';
  }
  std::string story = puzzle_story(puzzle, random_puzzle_question(people, language), language);
  story.erase(0, story.find_first_not_of('\n'));
  json += "],\"question\":" + json_string(story) + ",\"answer\":\"" +
          digits_to_string(puzzle.code) + "\",\"difficulty\":\"";
  json += difficulty_name(path.difficulty);
  const Effort effort = path_effort(path);
  json += "\",\"effort\":{\"steps\":" + std::to_string(effort.steps) +
          ",\"characters\":" + std::to_string(effort.characters) +
          ",\"hardest_level\":" + std::to_string(effort.hardest_level) + "},\"solution\":";
  const std::array<Code, 1> answer{puzzle.code};
  std::string solution =
      solve_json(puzzle.guesses, "unique", answer, std::nullopt, &path, language);
  // Left in, it would split the item over two lines.
  solution.pop_back();  // its line feed
  return json + solution + "}\n";
}

}  // namespace safe_puzzle
