#pragma once
// The menu's puzzle screens drawing from a fixed seed: the same session for the same input.

#include <cstdint>

#include "main/engine_source.hpp"

namespace safe_puzzle {

EngineSource seeded_engine_source(std::uint64_t seed);

}  // namespace safe_puzzle
