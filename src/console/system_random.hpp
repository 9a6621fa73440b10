#pragma once
// A session's randomness from the operating system. None to be had ends the session with
// status 101 and the report "取得隨機種子失敗: <error>", as a failed read or write does.

#include <cstdint>

#include "generate/random.hpp"

namespace safe_puzzle {

// An engine whose whole state comes from the system.
RandomEngine system_engine_or_end();

// One seed from the system, for puzzles that show their seed.
std::uint64_t system_seed_or_end();

}  // namespace safe_puzzle
