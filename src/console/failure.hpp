#pragma once
// Failures met before any session runs, reported the same way by the menu and the command line.

#include <string_view>

#include "console/console.hpp"

namespace safe_puzzle {

// When no random seed could be had: the report, and the failure status to end with.
int report_seed_failure(Console& console, std::string_view error);

}  // namespace safe_puzzle
