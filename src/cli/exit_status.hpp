#pragma once
// The command line's exit statuses beside the failure status of every session.

#include "console/console.hpp"

namespace safe_puzzle {

inline constexpr int DONE_STATUS = 0;
// solve: no code or several fit; for-code: the builder gave up on the code.
inline constexpr int NOT_DONE_STATUS = 1;
inline constexpr int USAGE_STATUS = 2;
static_assert(FAILURE_STATUS != USAGE_STATUS && FAILURE_STATUS != NOT_DONE_STATUS);

}  // namespace safe_puzzle
