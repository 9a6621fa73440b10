#pragma once
// The program's arguments read into the request they make.

#include <string>
#include <vector>

#include "cli/requests.hpp"

namespace safe_puzzle {

// Reads the arguments after the program's name (at least one: with none the menu runs).
// `default_jobs` stands when --jobs is not given.
// Precondition: 1 <= default_jobs <= MAX_JOBS.
Command parse_command_line(const std::vector<std::string>& arguments, unsigned default_jobs);

}  // namespace safe_puzzle
