#pragma once
// Random codes.

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// Seven distinct digits, every arrangement equally likely.
Code random_code(RandomEngine& engine);

}  // namespace safe_puzzle
