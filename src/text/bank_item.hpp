#pragma once
// One item of a bank of puzzles for testing reasoning, as a line of JSON: the puzzle, the
// question as the program states it, the answer, the grade with its effort figures and the
// reference solution.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// The item's id: "<version>-<digits>x<people>-<grade asked, or any>-<seed>", the same for the
// same seed, size, grade asked and version, which together make the same puzzle.
std::string bank_item_id(std::string_view version, Size size, std::optional<Difficulty> asked,
                         std::uint64_t seed);

// {"id":…,"seed":"…","version":…,"digits":D,"people":P,"guesses":[…],"question":…,
// "answer":"…","difficulty":…,"effort":{"steps":S,"characters":C,"hardest_level":L},
// "solution":{…}} and a line feed. The question is the story in `language` without its leading
// blank line; the solution is what `solve --steps --json` writes for the guesses (solve_json),
// without its line feed.
// Precondition: `path` is the path of the puzzle's guesses.
std::string bank_item_json(std::string_view id, std::uint64_t seed, std::string_view version,
                           const Puzzle& puzzle, const ReasoningPath& path, Language language);

}  // namespace safe_puzzle
