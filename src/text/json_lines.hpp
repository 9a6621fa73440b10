#pragma once
// The command line's JSON Lines: one object per line. Numbers, digit strings, fixed words and
// the steps' sentences go in; only the sentences are escaped, the rest never needs it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "puzzle/explain.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// {"seed":"42","code":"0123456","guesses":["…","…","…","…"]} and a line feed; with a grade,
// "difficulty":"medium" after the guesses.
std::string puzzle_json(std::uint64_t seed, const Puzzle& puzzle,
                        std::optional<Difficulty> difficulty = std::nullopt);

// A code the builder gave up on: the same object with no guesses.
std::string no_puzzle_json(std::uint64_t seed, const Code& code);

// A grade the random draws of a seed did not give: {"seed":"42","code":"","guesses":[]}.
std::string no_graded_puzzle_json(std::uint64_t seed);

// {"guesses":[…],"result":"…","codes":[…]} and a line feed. An explanation adds one member at
// the end, with places and guesses numbered from 1 as the texts number them: for one answer
// "matches":[[p,q],…], a list of places per guess; for none "conflict":[i,j,…]; for several
// "count":N.
// A path adds, after all of that, "difficulty":"easy" and "steps":[…], each step
// {"level":L,"rule":"…","text":"…","removes":[…],"fixes":[…],"name":"…","witnesses":{…},
// "effort":E,"then":[…],"supposing":[…]} whose candidates are {"guess":G,"places":[P,Q]} or
// {"place":P,"digit":D}, numbered from 1 except digits; the entries of "then" and "supposing"
// are steps of the same form; a split adds "ways":[{"place":P,"digit":D,"steps":[…],
// "deadEnd":{…}},…], each way's steps under its supposition. `with_state` adds to each step of the
// path "state":{"digits":[…], "cases":[…]}, what is known after it. The steps' "text"s are in
// `language`. Precondition: `result` is an ASCII word; a path is the one reason_out gives for
// `guesses`.
std::string solve_json(std::span<const Guess> guesses, std::string_view result,
                       std::span<const Code> codes,
                       const std::optional<Explanation>& explanation = std::nullopt,
                       const ReasoningPath* path = nullptr,
                       Language language = Language::TraditionalChinese, bool with_state = false);

}  // namespace safe_puzzle
