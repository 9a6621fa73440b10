#pragma once
// Internal: for every set of digits, how many it holds and which they are in ascending order,
// so that a uniform choice among a set's digits is one draw and two look-ups.

#include <array>
#include <cstdint>

#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

struct DigitList {
  std::uint8_t count = 0;
  std::array<std::uint8_t, DIGIT_COUNT> digits{};
};

inline constexpr std::array<DigitList, 1U << DIGIT_COUNT> DIGIT_LISTS = [] {
  std::array<DigitList, 1U << DIGIT_COUNT> lists{};
  for (unsigned set = 0; set < lists.size(); ++set) {
    for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (((set >> digit) & 1U) != 0) {
        lists[set].digits[lists[set].count++] = static_cast<std::uint8_t>(digit);
      }
    }
  }
  return lists;
}();

}  // namespace safe_puzzle::detail
