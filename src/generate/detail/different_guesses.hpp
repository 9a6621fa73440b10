#pragma once
// The guesses of one attempt at a puzzle for a code: different ones, drawn within a cap.

#include <algorithm>
#include <span>

#include "generate/puzzles.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

// Fills `guesses` from `draw(k)`, the k-th draw from 0, a repeat thrown away and counted as a
// draw. Returns false when MAX_GUESS_DRAWS draws did not fill it with different guesses, so
// that a source that keeps repeating ends the attempt.
template <class Draw>
bool draw_different_guesses(std::span<Guess> guesses, Draw draw) {
  std::size_t kept = 0;  // different guesses so far
  for (std::size_t draws = 0; kept < guesses.size() && draws < MAX_GUESS_DRAWS; ++draws) {
    const Guess guess = draw(draws);
    const auto kept_end = guesses.begin() + static_cast<std::ptrdiff_t>(kept);
    if (std::find(guesses.begin(), kept_end, guess) == kept_end) {
      guesses[kept++] = guess;
    }
  }
  return kept == guesses.size();
}

// Whether two of the guesses are the same.
inline bool has_repeated_guess(std::span<const Guess> guesses) {
  for (auto guess = guesses.begin(); guess != guesses.end(); ++guess) {
    if (std::find(guess + 1, guesses.end(), *guess) != guesses.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace safe_puzzle::detail
