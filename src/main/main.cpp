// safe-puzzle: solve, draw and build puzzles about a safe's code of different digits.
#include <string>
#include <vector>

#include "cli/run_command_line.hpp"
#include "console/arguments.hpp"
#include "console/console.hpp"
#include "main/menu.hpp"

int main(int argc, char** argv) {
  safe_puzzle::Console console = safe_puzzle::standard_console();
  const std::vector<std::string> arguments = safe_puzzle::program_arguments(argc, argv);
  if (!arguments.empty()) {
    return safe_puzzle::run_command_line(console, arguments);
  }
  return safe_puzzle::run_program(console, safe_puzzle::system_engine_source());
}
