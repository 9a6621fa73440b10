#pragma once
// The program's command-line arguments as UTF-8, whatever the system hands them over as.

#include <string>
#include <vector>

namespace safe_puzzle {

// The arguments after the program's name. POSIX systems give bytes, taken as they are; Windows
// gives UTF-16, converted to UTF-8 (an unpaired surrogate stays malformed, as it does in
// console input, so it is rejected like any other bad text).
std::vector<std::string> program_arguments(int argc, const char* const* argv);

}  // namespace safe_puzzle
