#pragma once
// The guesses of one attempt at a puzzle for a code: four different ones, drawn within a cap.

#include <algorithm>
#include <array>

#include "generate/puzzles.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

// Fills `guesses` from `draw(k)`, the k-th draw from 0, a repeat thrown away and counted as a
// draw. Returns false when MAX_GUESS_DRAWS draws did not give four different guesses, so that a
// source that keeps repeating ends the attempt.
template <class Draw>
bool draw_different_guesses(std::array<Guess, GUESS_COUNT>& guesses, Draw draw) {
  int kept = 0;  // different guesses so far
  for (int draws = 0; kept < GUESS_COUNT && draws < MAX_GUESS_DRAWS; ++draws) {
    const Guess guess = draw(draws);
    const auto kept_end = guesses.begin() + kept;
    if (std::find(guesses.begin(), kept_end, guess) == kept_end) {
      guesses[kept++] = guess;
    }
  }
  return kept == GUESS_COUNT;
}

}  // namespace safe_puzzle::detail
