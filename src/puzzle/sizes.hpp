#pragma once
// The sizes a puzzle comes in: 4 to 10 digits, and for each as many people as can make the
// answer unique, up to one per digit.

#include <array>

#include "puzzle/types.hpp"

namespace safe_puzzle {

inline constexpr int MAX_PEOPLE = MAX_CODE_LENGTH;

// Per length of code, the fewest people offered: the fewest whose guesses leave one answer
// often enough that drawing makes a puzzle in under a second (README, "Sizes": one unique draw
// in 10,000 at six digits and three people, one in 120,000 at ten and six, 0.2 s a puzzle;
// nine digits and five people, one in ten million, would take five seconds). Fewer people
// leave some place right in no guess, and below the bound proven further down such a place
// always has another digit that fits.
inline constexpr std::array<int, MAX_CODE_LENGTH + 1> FEWEST_PEOPLE{0, 0, 0, 0, 2, 3,
                                                                    3, 4, 5, 6, 6};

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
static_assert(
    [] {
      for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
        if (!is_puzzle_size(Size{digits, default_people(digits)})) {
          return false;
        }
      }
      return true;
    }(),
    "every length's default people make puzzles");

// Why fewer people make no puzzle at some sizes, a proof the table must agree with: when a
// place is right in no guess (2 x people < digits), a digit the code lacks that no guess shows
// there fits there too. Each guess shows one digit a place and holds at most 10 - digits of
// the lacking digits, so the guesses show them all at every free place only if
// people >= 10 - digits and free places <= people. (Seven digits and three people, eight and
// three or four, nine and three to five, ten and up to five are beyond this proof: there the
// draws found none, or too few.)
constexpr bool leaves_a_free_digit(Size size) noexcept {
  const int lacking = DIGIT_COUNT - size.digits;
  const int free_places = size.digits - 2 * size.people;
  return free_places > 0 && lacking > 0 && (size.people < lacking || free_places > size.people);
}
static_assert(
    [] {
      for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
        for (int people = 1; people <= digits; ++people) {
          if (leaves_a_free_digit(Size{digits, people}) && is_puzzle_size(Size{digits, people})) {
            return false;
          }
        }
      }
      return true;
    }(),
    "no size the proof rules out is offered");
static_assert(MAX_PEOPLE >= MAX_CODE_LENGTH);

}  // namespace safe_puzzle
