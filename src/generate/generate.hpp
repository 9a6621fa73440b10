#pragma once
// Random guesses that a code fits, and whole puzzles whose only answer is their code.

#include <optional>
#include <span>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr int MAX_PUZZLE_ATTEMPTS = 100'000;
inline constexpr int MAX_GUESS_DRAWS = 1'000;

// Seven distinct digits, every arrangement equally likely.
Code random_code(RandomEngine& engine);

// A guess with seven distinct digits that matches `code` at exactly two positions, at least
// two apart, and differs from it everywhere else.
Guess generate_guess(const Code& code, RandomEngine& engine);

// Fills `guesses` with independent guesses for `code`: the same as one `generate_guess` after
// another, engine state included, only faster.
void generate_guesses(const Code& code, RandomEngine& engine, std::span<Guess> guesses);

// A random code with four guesses (repeats allowed) that make it the only answer. Tries until
// it succeeds.
Puzzle generate_random_puzzle(RandomEngine& engine);
Puzzle generate_random_puzzle();

// Four different guesses that make `code` the only answer, or nothing after `max_attempts`
// attempts without success.
std::optional<Puzzle> find_puzzle_for_code(const Code& code, RandomEngine& engine,
                                           int max_attempts = MAX_PUZZLE_ATTEMPTS);
std::optional<Puzzle> find_puzzle_for_code(const Code& code);

}  // namespace safe_puzzle
