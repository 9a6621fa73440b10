/*
 * Copies each argument's bytes unchecked; an `argc` of 0 or 1 gives an empty list.
 */
#include "console/arguments.hpp"

namespace safe_puzzle {

std::vector<std::string> program_arguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int index = 1; index < argc; ++index) {
    arguments.emplace_back(argv[index]);
  }
  return arguments;
}

}  // namespace safe_puzzle
