#pragma once
// Random guesses that a given code fits.

#include <span>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// A guess with seven distinct digits that matches `code` at exactly two positions, at least
// two apart, and differs from it everywhere else.
// Precondition: `code` holds seven distinct digits 0 to 9.
Guess generate_guess(const Code& code, RandomEngine& engine);

// Fills `guesses` with independent guesses for `code`: the same as one `generate_guess` after
// another, engine state included, only faster.
void generate_guesses(const Code& code, RandomEngine& engine, std::span<Guess> guesses);

}  // namespace safe_puzzle
