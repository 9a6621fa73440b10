#pragma once
// The JSON the page reads of the core's values: puzzles, explanations, steps, errors. The
// program's texts are in it as the console writes them, beside the facts the page draws from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generate/graded.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"
#include "text/page_json.hpp"
#include "web/page_input.hpp"
#include "web/text_exports.hpp"

namespace safe_puzzle::web {

// "none", "unique" or "several", for the number of codes that fit.
std::string_view outcome_name(std::size_t fitting);

// "fits", "too-few", "too-many" or "neighbours".
std::string_view verdict_name(FitVerdict verdict);

// {"ok":false,"error":…}
std::string error_json(std::string_view error);
std::string guess_error_json(const GuessError& error);
std::string count_error_json(std::size_t count, int length);
std::string size_error_json(std::string_view digits, std::string_view people);
std::string seed_error_json(std::string_view seed);

// Each guess's right places: [[1,5],[0,3],…].
std::string json_matches(std::span<const MatchMask> matches);

// The guesses' names as the program's texts give them: ["A","B",…].
std::string json_labels(std::size_t count);

// A cell as [guess, position], both from 0.
std::string json_cell(int guess, int position);

// The explanation's facts, and its text in `language`.
JsonObject& add_explanation(JsonObject& object, const Explanation& explanation,
                            std::span<const Guess> guesses, Language language);
JsonObject& add_difficulty(JsonObject& object, Difficulty difficulty);
std::string step_json(const ReasoningPath& path, std::size_t index, Language language);
JsonObject& add_path(JsonObject& object, const ReasoningPath& path, Language language);
std::string generated_puzzle_json(std::uint64_t seed, const Puzzle& puzzle, Difficulty difficulty);

}  // namespace safe_puzzle::web
