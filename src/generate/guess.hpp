#pragma once
// Random guesses that a given code fits.

#include <span>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// A guess of distinct digits, as long as `code`, that matches it at exactly two positions, at
// least two apart, and differs from it everywhere else.
// Precondition: `code` is a code (4 to 10 distinct digits).
Guess generate_guess(const Code& code, RandomEngine& engine);

// Fills `guesses` with independent guesses for `code`: the same as one `generate_guess` after
// another, engine state included, only faster.
void generate_guesses(const Code& code, RandomEngine& engine, std::span<Guess> guesses);

}  // namespace safe_puzzle
