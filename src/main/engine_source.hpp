#pragma once
// Where the menu's puzzle screens draw from.

#include <functional>

#include "generate/random.hpp"

namespace safe_puzzle {

// The same engine on every call, made when first asked for.
using EngineSource = std::function<RandomEngine&()>;

// An engine seeded from the operating system when a puzzle screen first needs it; when no seed
// can be had, the session ends there with status 101 and its report.
EngineSource system_engine_source();

}  // namespace safe_puzzle
