#pragma once
// The puzzle's one rule: a code fits a guess when exactly two digits stand in the right place,
// and those two places are not next to each other.

#include "puzzle/types.hpp"

namespace safe_puzzle {

// The positions where guess and code hold the same digit, over the shorter of the two.
constexpr MatchMask match_mask(const Code& code, const Guess& guess) noexcept {
  unsigned mask = 0;
  const int length = std::min(code.length(), guess.length());
  for (int position = 0; position < length; ++position) {
    if (code[position] == guess[position]) {
      mask |= 1U << static_cast<unsigned>(position);
    }
  }
  return static_cast<MatchMask>(mask);
}

// Exactly REQUIRED_MATCHES positions, no two of them neighbours (the first and the last are
// not).
constexpr bool mask_fits(MatchMask mask) noexcept {
  int matches = 0;
  for (unsigned bits = mask; bits != 0; bits &= bits - 1) {
    ++matches;
  }
  return matches == REQUIRED_MATCHES && (mask & (mask << 1U)) == 0;
}

// A guess of another length never fits.
constexpr bool guess_fits_code(const Code& code, const Guess& guess) noexcept {
  return code.length() == guess.length() && mask_fits(match_mask(code, guess));
}

}  // namespace safe_puzzle
