#include <bit>
#include <cstdlib>

#include "generate/generate.hpp"

namespace safe_puzzle {

namespace {

// The `index`-th digit of `digits`, counting from 0 in ascending order.
Digit nth_digit(unsigned digits, std::uint32_t index) noexcept {
  for (; index > 0; --index) {
    digits &= digits - 1;
  }
  return static_cast<Digit>(std::countr_zero(digits));
}

}  // namespace

Guess generate_guess(const Code& code, RandomEngine& engine) {
  std::array<int, CODE_LENGTH> positions{0, 1, 2, 3, 4, 5, 6};
  shuffle(std::span(positions), engine);

  // The second exact position is the first later one at distance two or more from the first
  // pick. This makes pairs with an end position slightly rarer than inner pairs; that is the
  // puzzle's known distribution and is kept as it is.
  const int first = positions[0];
  int second = first;
  for (int index = 1; index < CODE_LENGTH; ++index) {
    if (std::abs(positions[index] - first) >= 2) {
      second = positions[index];
      break;
    }
  }

  Guess guess;
  guess.fill(EMPTY_SLOT);
  DigitSet taken = 0;
  for (const int position : {first, second}) {
    guess[position] = code[position];
    taken = static_cast<DigitSet>(taken | digit_bit(code[position]));
  }
  // Never the code's own digit elsewhere, so the matches stay at two.
  for (int position = 0; position < CODE_LENGTH; ++position) {
    if (guess[position] != EMPTY_SLOT) {
      continue;
    }
    const unsigned candidates =
        ((1U << DIGIT_COUNT) - 1U) & ~unsigned{taken} & ~unsigned{digit_bit(code[position])};
    const auto count = static_cast<std::uint32_t>(std::popcount(candidates));
    const Digit digit = nth_digit(candidates, draw_below(engine, count));
    guess[position] = digit;
    taken = static_cast<DigitSet>(taken | digit_bit(digit));
  }
  return guess;
}

}  // namespace safe_puzzle
