#pragma once
// The puzzle's value types and constants, shared by every part of the program.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace safe_puzzle {

inline constexpr int CODE_LENGTH = 7;
inline constexpr int GUESS_COUNT = 4;
inline constexpr int REQUIRED_MATCHES = 2;
inline constexpr int SOLUTION_CAP = 2;
inline constexpr int DIGIT_COUNT = 10;

// One decimal digit, 0 to 9.
using Digit = std::int32_t;

// Seven pairwise different digits, position 0 leftmost.
using Code = std::array<Digit, CODE_LENGTH>;
// The same shape; a guess may repeat a digit (solve_guesses takes any seven digits), and the
// solver copes.
using Guess = std::array<Digit, CODE_LENGTH>;

// Bit d stands for digit d.
using DigitSet = std::uint16_t;
static_assert(DIGIT_COUNT <= std::numeric_limits<DigitSet>::digits);

// Bit k stands for position k.
using MatchMask = std::uint8_t;
static_assert(CODE_LENGTH <= std::numeric_limits<MatchMask>::digits);

// A position of a code still being built; EMPTY_POSITION marks one without a digit.
inline constexpr Digit EMPTY_POSITION = -1;
using PartialCode = std::array<Digit, CODE_LENGTH>;

// A code with the guesses of A, B, C and D, in that order.
struct Puzzle {
  Code code{};
  std::array<Guess, GUESS_COUNT> guesses{};

  friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

constexpr DigitSet digit_bit(Digit digit) noexcept {
  return static_cast<DigitSet>(1U << static_cast<unsigned>(digit));
}

// Every digit of the sequence is 0 to 9.
constexpr bool holds_only_digits(const Guess& guess) noexcept {
  return std::all_of(guess.begin(), guess.end(),
                     [](Digit digit) { return digit >= 0 && digit < DIGIT_COUNT; });
}

constexpr bool holds_only_digits(std::span<const Guess> guesses) noexcept {
  return std::all_of(guesses.begin(), guesses.end(),
                     [](const Guess& guess) { return holds_only_digits(guess); });
}

// Seven distinct digits 0 to 9: a code.
constexpr bool is_code(const Code& code) noexcept {
  DigitSet seen = 0;
  for (const Digit digit : code) {
    if (digit < 0 || digit >= DIGIT_COUNT || (seen & digit_bit(digit)) != 0) {
      return false;
    }
    seen = static_cast<DigitSet>(seen | digit_bit(digit));
  }
  return true;
}

}  // namespace safe_puzzle
