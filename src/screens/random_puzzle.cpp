/*
 * Generates a puzzle of the classic size and prints it with its answer; no input is read, so the
 * screen always finishes.
 */
#include "screens/print_statement.hpp"
#include "screens/screens.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

ScreenEnd run_random_puzzle(Console& console, RandomEngine& engine) {
  print_puzzle_statement(console, generate_random_puzzle(engine, CLASSIC_SIZE),
                         random_puzzle_question(CLASSIC_SIZE.people));
  return ScreenEnd::Finished;
}

}  // namespace safe_puzzle
