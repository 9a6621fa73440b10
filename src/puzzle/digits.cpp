/*
 * Appends each digit's number in order, so an empty span gives an empty string.
 */
#include "puzzle/digits.hpp"

namespace safe_puzzle {

std::string digits_to_string(std::span<const Digit> digits) {
  std::string text;
  text.reserve(digits.size());
  for (const Digit digit : digits) {
    text += std::to_string(digit);
  }
  return text;
}

}  // namespace safe_puzzle
