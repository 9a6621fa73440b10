#pragma once
// The sizes a puzzle comes in: 4 to 10 digits, and for each as many people as can make the
// answer unique, up to one per digit.

#include <array>

#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr int MAX_PEOPLE = MAX_CODE_LENGTH;

// Per length of code, the fewest people whose guesses can leave one answer. With fewer, every
// set of guesses leaves some place free to take another digit, or two places free to swap
// (README, "Sizes", has the measured table).
inline constexpr std::array<int, MAX_CODE_LENGTH + 1> FEWEST_PEOPLE{0, 0, 0, 0, 2, 3,
                                                                    3, 4, 5, 6, 7};

// Precondition for both: is_code_length(digits).
constexpr int fewest_people(int digits) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  return FEWEST_PEOPLE[static_cast<std::size_t>(digits)];
}
// The people a size has unless told otherwise: digits - 3 from six digits up, which leaves one
// answer only now and then and so makes the tight puzzles (seven digits, four people, among
// them), and digits - 2 below, where digits - 3 never does.
constexpr int default_people(int digits) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  return digits >= 6 ? digits - 3 : digits - 2;
}

constexpr bool is_puzzle_size(Size size) noexcept {
  return is_code_length(size.digits) && size.people >= fewest_people(size.digits) &&
         size.people <= size.digits;
}

static_assert(is_puzzle_size(CLASSIC_SIZE) && default_people(7) == CLASSIC_SIZE.people);
static_assert(MAX_PEOPLE >= MAX_CODE_LENGTH);

}  // namespace safe_puzzle
