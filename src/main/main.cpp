// safe-puzzle: solve, draw and build puzzles about a safe's seven-digit code.
#include "console/console.hpp"
#include "main/menu.hpp"

int main() {
  safe_puzzle::Console console = safe_puzzle::standard_console();
  return safe_puzzle::run_program(console);
}
