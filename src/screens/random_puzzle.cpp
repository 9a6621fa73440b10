#include "screens/screens.hpp"

namespace safe_puzzle {

ScreenEnd run_random_puzzle(Console& console, RandomEngine& engine) {
  print_puzzle_statement(console, generate_random_puzzle(engine), RANDOM_PUZZLE_QUESTION);
  return ScreenEnd::Finished;
}

ScreenEnd run_random_puzzle(Console& console) {
  return run_random_puzzle(console, thread_engine());
}

}  // namespace safe_puzzle
