#pragma once
// The command line's JSON Lines: one object per line. Only numbers, digit strings and fixed
// words go in, so nothing ever needs escaping.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "puzzle/explain.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// {"seed":42,"code":"0123456","guesses":["…","…","…","…"]} and a line feed.
std::string puzzle_json(std::uint64_t seed, const Puzzle& puzzle);

// A code the builder gave up on: the same object with no guesses.
std::string no_puzzle_json(std::uint64_t seed, const Code& code);

// {"guesses":[…],"result":"…","codes":[…]} and a line feed. An explanation adds one member at
// the end, with places and guesses numbered from 1 as the texts number them: for one answer
// "matches":[[p,q],…], a list of places per guess; for none "conflict":[i,j,…]; for several
// "count":N.
// Precondition: `result` is an ASCII word.
std::string solve_json(std::span<const Guess> guesses, std::string_view result,
                       std::span<const Code> codes,
                       const std::optional<Explanation>& explanation = std::nullopt);

}  // namespace safe_puzzle
