#include "cli/puzzle_batches.hpp"

#include <atomic>
#include <string>

#include "cli/batch.hpp"
#include "cli/exit_status.hpp"
#include "cli/json.hpp"
#include "console/input.hpp"
#include "screens/statement.hpp"

namespace safe_puzzle {

namespace {

std::string puzzle_text(std::uint64_t seed, const Puzzle& puzzle, std::string_view question,
                        bool json) {
  if (json) {
    return puzzle_json(seed, puzzle);
  }
  return seed_line(seed) + puzzle_story(puzzle, question) + answer_text(puzzle.code);
}

void write_batch(Console& console, const BatchRequest& batch,
                 const std::function<std::string(std::uint64_t)>& make) {
  const auto separated = [&](std::uint64_t index) {
    std::string text = index > 0 && !batch.json ? "\n" : "";  // a blank line between puzzles
    text += make(index);
    return text;
  };
  run_ordered_batch(batch.count, batch.jobs, separated, [&](std::uint64_t, std::string& text) {
    write_text(console, text);
    flush_output(console);  // each puzzle is out before the next is waited for
  });
}

}  // namespace

std::uint64_t puzzle_seed(std::uint64_t first_seed, std::uint64_t index) noexcept {
  return first_seed + index;  // unsigned: wraps modulo 2^64
}

Puzzle random_puzzle_of_seed(std::uint64_t seed) {
  RandomEngine engine = seeded_engine(seed);
  return generate_random_puzzle(engine);
}

int run_random_batch(Console& console, const BatchRequest& batch, std::uint64_t first_seed) {
  write_batch(console, batch, [&](std::uint64_t index) {
    const std::uint64_t seed = puzzle_seed(first_seed, index);
    return puzzle_text(seed, random_puzzle_of_seed(seed), RANDOM_PUZZLE_QUESTION, batch.json);
  });
  return DONE_STATUS;
}

int run_for_code_batch(Console& console, const Code& code, const BatchRequest& batch,
                       std::uint64_t first_seed, int max_attempts) {
  std::atomic<bool> gave_up = false;
  write_batch(console, batch, [&](std::uint64_t index) {
    const std::uint64_t seed = puzzle_seed(first_seed, index);
    RandomEngine engine = seeded_engine(seed);
    if (const std::optional<Puzzle> puzzle = find_puzzle_for_code(code, engine, max_attempts)) {
      return puzzle_text(seed, *puzzle, CODE_PUZZLE_QUESTION, batch.json);
    }
    gave_up = true;
    return batch.json ? no_puzzle_json(seed, code)
                      : seed_line(seed) + std::string{NO_PUZZLE_FOR_CODE};
  });
  return gave_up ? NOT_DONE_STATUS : DONE_STATUS;
}

}  // namespace safe_puzzle
