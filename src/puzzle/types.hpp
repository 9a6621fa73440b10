#pragma once
// The puzzle's value types and constants, shared by every part of the program.

#include <array>
#include <cstdint>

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
using Guess = std::array<Digit, CODE_LENGTH>;

// Bit d stands for digit d.
using DigitSet = std::uint16_t;

// Bit k stands for position k.
using MatchMask = std::uint8_t;

// A slot of a code still being built; EMPTY_SLOT marks one without a digit.
inline constexpr Digit EMPTY_SLOT = -1;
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

}  // namespace safe_puzzle
