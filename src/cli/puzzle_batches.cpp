/*
 * Makes each puzzle of a batch from its own seed and writes the texts in index order, as prose or
 * JSON. Both entry points give `write_batch` a function that turns an index into finished text;
 * the ordered batch runs it and passes each text on to be written, flushed and counted in the
 * progress line. A seed that yields no puzzle still gives a text of its own and sets `gave_up`,
 * which changes the exit status but does not stop the batch.
 */
#include "cli/puzzle_batches.hpp"

#include <atomic>
#include <string>
#include <utility>

#include "cli/batch.hpp"
#include "cli/exit_status.hpp"
#include "cli/progress.hpp"
#include "console/input.hpp"
#include "text/json_lines.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {

namespace {

std::string puzzle_text(std::uint64_t seed, const Puzzle& puzzle, Difficulty difficulty,
                        std::string_view question, const BatchRequest& batch) {
  if (batch.json) {
    return puzzle_json(seed, puzzle, difficulty);
  }
  const Language language = batch.language;
  return seed_line(seed, language) + difficulty_line(difficulty, language) +
         puzzle_story(puzzle, question, language) + answer_text(puzzle.code, language);
}

// What the builder made for a code: a puzzle, or nothing, and then whether puzzles were made
// but none of the grade asked for.
struct CodePuzzle {
  std::optional<Puzzle> puzzle;
  // Has a meaning only while `puzzle` is empty; it picks the message in run_for_code_batch.
  bool grade_missing = false;
};

// A puzzle for `code` of `difficulty`: the builder's first, built toward the grade when it has
// another; nothing once the builder gives up, or when the search had no puzzle of the grade
// (some sizes lack grades).
CodePuzzle find_puzzle_of(const Code& code, int people, RandomEngine& engine, Difficulty difficulty,
                          int max_attempts) {
  const std::optional<Puzzle> start = find_puzzle_for_code(code, people, engine, max_attempts);
  if (!start) {
    return {};
  }
  bool builder_gave_up = false;
  // The first puzzle and each later one draw from the same engine, so the order of these draws is
  // part of what a seed stands for: an extra draw in between would change the puzzle made from it.
  std::optional<GradedPuzzle> built = build_toward_grade(
      *start, difficulty, engine,
      [&] {
        std::optional<Puzzle> again = find_puzzle_for_code(code, people, engine, max_attempts);
        // Holds the result of the latest call only, and stays false if the search never asks for
        // another puzzle.
        builder_gave_up = !again;
        return again;
      },
      grade_search_limit(code.length()));
  if (!built) {
    // When the builder itself failed, the grade is not to blame, so `grade_missing` is false and
    // the message speaks of the code instead.
    return {std::nullopt, !builder_gave_up};
  }
  return {std::move(built->puzzle)};
}

// In place of a random puzzle of a grade that the draws did not give.
std::string no_puzzle_text(std::uint64_t seed, Difficulty difficulty, const BatchRequest& batch) {
  return batch.json ? no_graded_puzzle_json(seed)
                    : seed_line(seed, batch.language) +
                          no_puzzle_of_grade_text(difficulty, grade_search_limit(batch.size.digits),
                                                  batch.language);
}

void write_batch(Console& console, const BatchRequest& batch,
                 const std::function<std::string(std::uint64_t)>& make) {
  const auto separated = [&](std::uint64_t index) {
    std::string text = index > 0 && !batch.json ? "\n" : "";  // a blank line between puzzles
    text += make(index);
    return text;
  };
  BatchProgress progress(console.progress, batch.count, ProgressClock::now(), batch.language);
  run_ordered_batch(batch.count, batch.jobs, separated,
                    [&](std::uint64_t index, std::string& text) {
                      write_text(console, text);
                      flush_output(console);  // each puzzle is out before the next is waited for
                      // `index` counts from 0, so index + 1 puzzles are out. The last one makes
                      // the count equal the total, which `update` passes over; the line is then
                      // cleared when `progress` is destroyed.
                      progress.update(index + 1, ProgressClock::now());
                    });
}

}  // namespace

// First seed 2^64 - 1 gives puzzle 0 that seed and puzzle 1 the seed 0.
std::uint64_t puzzle_seed(std::uint64_t first_seed, std::uint64_t index) noexcept {
  return first_seed + index;  // unsigned: wraps modulo 2^64
}

int run_random_batch(Console& console, const BatchRequest& batch, std::uint64_t first_seed) {
  // Atomic because the function below may run on several threads at once. It only goes from false
  // to true, and is read after the whole batch is written.
  std::atomic<bool> gave_up = false;
  write_batch(console, batch, [&](std::uint64_t index) {
    const std::uint64_t seed = puzzle_seed(first_seed, index);
    const std::optional<GradedPuzzle> graded =
        random_puzzle_of_seed(seed, batch.size, batch.difficulty);
    if (!graded) {
      gave_up = true;
      return no_puzzle_text(seed, *batch.difficulty, batch);
    }
    return puzzle_text(seed, graded->puzzle, graded->difficulty,
                       random_puzzle_question(graded->puzzle.guesses.size(), batch.language),
                       batch);
  });
  return gave_up ? NOT_DONE_STATUS : DONE_STATUS;
}

int run_for_code_batch(Console& console, const Code& code, const BatchRequest& batch,
                       std::uint64_t first_seed, int max_attempts) {
  std::atomic<bool> gave_up = false;
  write_batch(console, batch, [&](std::uint64_t index) {
    const std::uint64_t seed = puzzle_seed(first_seed, index);
    // A new engine for each index keeps a puzzle independent of the thread that makes it and of
    // the puzzles before it.
    RandomEngine engine = seeded_engine(seed);
    const CodePuzzle made =
        batch.difficulty
            ? find_puzzle_of(code, batch.size.people, engine, *batch.difficulty, max_attempts)
            : CodePuzzle{find_puzzle_for_code(code, batch.size.people, engine, max_attempts)};
    const std::optional<Puzzle>& puzzle = made.puzzle;
    if (puzzle) {
      // A puzzle found for a requested grade carries that grade; otherwise it is graded here.
      const Difficulty difficulty = batch.difficulty ? *batch.difficulty : grade_puzzle(*puzzle);
      return puzzle_text(seed, *puzzle, difficulty,
                         code_puzzle_question(puzzle->guesses.size(), batch.language), batch);
    }
    gave_up = true;
    if (batch.json) {
      return no_puzzle_json(seed, code);
    }
    return seed_line(seed, batch.language) +
           (made.grade_missing
                ? no_puzzle_of_grade_text(*batch.difficulty, grade_search_limit(code.length()),
                                          batch.language)
                : std::string{
                      in_language(batch.language, NO_PUZZLE_FOR_CODE, NO_PUZZLE_FOR_CODE_ENGLISH)});
  });
  return gave_up ? NOT_DONE_STATUS : DONE_STATUS;
}

}  // namespace safe_puzzle
