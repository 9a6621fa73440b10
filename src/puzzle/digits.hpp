#pragma once
// Rendering digit sequences as text.

#include <span>
#include <string>

#include "puzzle/types.hpp"

namespace safe_puzzle {

// The digits' decimal texts one after another, with no separators: {0, 5, 9} gives "059".
std::string digits_to_string(std::span<const Digit> digits);

}  // namespace safe_puzzle
