#pragma once
// The program started with arguments: one command, then the exit status.

#include <string>
#include <vector>

#include "console/console.hpp"

namespace safe_puzzle {

// Carries out the command the arguments ask for (at least one argument: with none the menu
// runs) and returns the exit status. Usage errors go to the report stream with USAGE_STATUS
// and nothing on the output; a failed write ends with the failure report and FAILURE_STATUS.
int run_command_line(Console& console, const std::vector<std::string>& arguments);

}  // namespace safe_puzzle
