// safe-puzzle: solve, draw and build puzzles about a safe's seven-digit code.
#include <optional>
#include <string>

#include "console/console.hpp"
#include "generate/random.hpp"
#include "main/menu.hpp"

int main() {
  safe_puzzle::Console console = safe_puzzle::standard_console();
  std::string error;
  std::optional<safe_puzzle::RandomEngine> engine = safe_puzzle::system_engine(error);
  if (!engine) {
    return safe_puzzle::report_seed_failure(console, error);
  }
  return safe_puzzle::run_program(console, *engine);
}
