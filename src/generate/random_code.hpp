#pragma once
// Random codes.

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// `length` distinct digits, every arrangement equally likely.
// Precondition: a length the puzzle comes in (4 to 10).
Code random_code(RandomEngine& engine, int length);

}  // namespace safe_puzzle
