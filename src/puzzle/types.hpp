#pragma once
// The puzzle's value types and constants, shared by every part of the program.

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

inline constexpr int DIGIT_COUNT = 10;
inline constexpr int REQUIRED_MATCHES = 2;
inline constexpr int SOLUTION_CAP = 2;
// A code holds different digits, so ten at most; with fewer than four places no two right
// places could stand apart with room for a wrong one.
inline constexpr int MIN_CODE_LENGTH = 4;
inline constexpr int MAX_CODE_LENGTH = DIGIT_COUNT;

// A puzzle's size: the digits of its code and the people who guess it.
struct Size {
  int digits = 0;
  int people = 0;

  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// The size of the story as it is usually told, and of the menu: seven digits, four people.
inline constexpr Size CLASSIC_SIZE{7, 4};

// One decimal digit, 0 to 9.
using Digit = std::int32_t;

// A row of up to ten digits, position 0 leftmost: a code, a guess, or a code being built.
// Its length is the puzzle's number of digits. Rows compare by their digits, shorter first
// where one begins the other.
class DigitRow {
 public:
  constexpr DigitRow() noexcept = default;
  // Precondition: 0 <= length <= MAX_CODE_LENGTH.
  constexpr explicit DigitRow(int length, Digit fill = 0) noexcept
      : length_(static_cast<std::uint8_t>(length)) {
    SAFE_PUZZLE_EXPECTS(length >= 0 && length <= MAX_CODE_LENGTH);
    std::fill_n(digits_.begin(), length, fill);
  }
  // Precondition: at most MAX_CODE_LENGTH digits.
  constexpr DigitRow(std::initializer_list<Digit> digits) noexcept
      : length_(static_cast<std::uint8_t>(digits.size())) {
    SAFE_PUZZLE_EXPECTS(digits.size() <= MAX_CODE_LENGTH);
    std::copy(digits.begin(), digits.end(), digits_.begin());
  }

  constexpr int length() const noexcept { return length_; }
  constexpr std::size_t size() const noexcept { return length_; }
  constexpr bool empty() const noexcept { return length_ == 0; }
  constexpr Digit* data() noexcept { return digits_.data(); }
  constexpr const Digit* data() const noexcept { return digits_.data(); }
  constexpr Digit* begin() noexcept { return digits_.data(); }
  constexpr Digit* end() noexcept { return digits_.data() + length_; }
  constexpr const Digit* begin() const noexcept { return digits_.data(); }
  constexpr const Digit* end() const noexcept { return digits_.data() + length_; }

  // Precondition: 0 <= position < length().
  constexpr Digit& operator[](std::size_t position) noexcept {
    SAFE_PUZZLE_EXPECTS(position < length_);
    return digits_[position];
  }
  constexpr const Digit& operator[](std::size_t position) const noexcept {
    SAFE_PUZZLE_EXPECTS(position < length_);
    return digits_[position];
  }

  friend constexpr bool operator==(const DigitRow& left, const DigitRow& right) noexcept {
    return std::equal(left.begin(), left.end(), right.begin(), right.end());
  }
  // Written out: the web build's standard library has no lexicographical_compare_three_way.
  friend constexpr std::strong_ordering operator<=>(const DigitRow& left,
                                                    const DigitRow& right) noexcept {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t position = 0; position < common; ++position) {
      if (left.digits_[position] != right.digits_[position]) {
        return left.digits_[position] <=> right.digits_[position];
      }
    }
    return left.size() <=> right.size();
  }

 private:
  std::array<Digit, MAX_CODE_LENGTH> digits_{};
  std::uint8_t length_ = 0;
};

// Pairwise different digits.
using Code = DigitRow;
// The same shape; a guess may repeat a digit (solve_guesses takes any digits), and the solver
// copes.
using Guess = DigitRow;

// Bit d stands for digit d.
using DigitSet = std::uint16_t;
static_assert(DIGIT_COUNT <= std::numeric_limits<DigitSet>::digits);

// Bit k stands for position k.
using MatchMask = std::uint16_t;
static_assert(MAX_CODE_LENGTH <= std::numeric_limits<MatchMask>::digits);

// A position of a code still being built; EMPTY_POSITION marks one without a digit.
inline constexpr Digit EMPTY_POSITION = -1;
using PartialCode = DigitRow;

// A code with the guesses of A, B, C and so on, in that order, each as long as the code.
struct Puzzle {
  Code code{};
  std::vector<Guess> guesses{};

  Size size() const noexcept { return Size{code.length(), static_cast<int>(guesses.size())}; }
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

// A length the puzzle comes in: 4 to 10 digits.
constexpr bool is_code_length(int length) noexcept {
  return length >= MIN_CODE_LENGTH && length <= MAX_CODE_LENGTH;
}

// Guesses all of one length the puzzle comes in, all of the code's when one is given.
constexpr bool have_one_length(std::span<const Guess> guesses, int length) noexcept {
  return is_code_length(length) &&
         std::all_of(guesses.begin(), guesses.end(),
                     [length](const Guess& guess) { return guess.length() == length; });
}

// Distinct digits 0 to 9, 4 to 10 of them: a code.
constexpr bool is_code(const Code& code) noexcept {
  if (!is_code_length(code.length())) {
    return false;
  }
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
