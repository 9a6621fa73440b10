// Both builders use rejection sampling: draw guesses the code fits and keep the set only when
// no other code fits too. A set is unique only a few times in ten thousand; that stays cheap
// because drawing is a handful of table look-ups and the uniqueness check rules out most sets
// in one pass over the positions.
#include "generate/puzzles.hpp"

#include <algorithm>

#include "generate/detail/different_guesses.hpp"
#include "generate/guess.hpp"
#include "generate/guess_change.hpp"
#include "generate/random_code.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"

namespace safe_puzzle {

Puzzle generate_random_puzzle(RandomEngine& engine, Size size) {
  SAFE_PUZZLE_EXPECTS(is_puzzle_size(size));
  Puzzle puzzle;
  puzzle.guesses.resize(static_cast<std::size_t>(size.people));
  for (;;) {
    puzzle.code = random_code(engine, size.digits);
    generate_guesses(puzzle.code, engine, puzzle.guesses);
    if (has_no_other_answer(puzzle.code, puzzle.guesses)) {
      return puzzle;
    }
  }
}

namespace {

// Changes tried on one code and its guesses before the walk starts again from new ones: at ten
// digits and six people a walk took a median of 400 changes, at most about 6,000 in 100 seeds.
constexpr int WALK_CHANGES = 20'000;

}  // namespace

Puzzle walk_to_unique_puzzle(RandomEngine& engine, Size size) {
  SAFE_PUZZLE_EXPECTS(is_puzzle_size(size));
  Puzzle puzzle;
  puzzle.guesses.resize(static_cast<std::size_t>(size.people));
  for (;;) {
    puzzle.code = random_code(engine, size.digits);
    generate_guesses(puzzle.code, engine, puzzle.guesses);
    std::size_t fitting = count_fitting_codes(puzzle.guesses);
    for (int change = 0; change < WALK_CHANGES; ++change) {
      if (fitting == 1 && !detail::has_repeated_guess(puzzle.guesses)) {
        return puzzle;
      }
      const std::size_t person = draw_below(engine, static_cast<std::uint32_t>(size.people));
      const std::optional<Guess> changed =
          changed_guess(puzzle.code, puzzle.guesses[person], engine);
      if (!changed) {
        continue;
      }
      const Guess before = puzzle.guesses[person];
      puzzle.guesses[person] = *changed;
      const std::size_t now_fitting = count_fitting_codes(puzzle.guesses);
      if (now_fitting <= fitting) {
        fitting = now_fitting;
      } else {
        puzzle.guesses[person] = before;
      }
    }
  }
}

std::optional<Puzzle> find_puzzle_for_code(const Code& code, int people, RandomEngine& engine,
                                           int max_attempts) {
  SAFE_PUZZLE_EXPECTS(is_code(code) && is_puzzle_size(Size{code.length(), people}));
  Puzzle puzzle;
  puzzle.code = code;
  puzzle.guesses.resize(static_cast<std::size_t>(people));
  std::array<Guess, MAX_PEOPLE> first_draws;
  const std::span<Guess> first = std::span(first_draws).first(puzzle.guesses.size());
  for (int attempt = 0; attempt < max_attempts; ++attempt) {
    static_assert(MAX_GUESS_DRAWS >= MAX_PEOPLE);
    // The first draws, one per person, always happen, so they are made together; a repeat is
    // thrown away and counts as a draw, then guesses are drawn one by one.
    generate_guesses(code, engine, first);
    const bool drawn = detail::draw_different_guesses(puzzle.guesses, [&](std::size_t draw) {
      return draw < first.size() ? first[draw] : generate_guess(code, engine);
    });
    if (drawn && has_no_other_answer(code, puzzle.guesses)) {
      return puzzle;
    }
  }
  return std::nullopt;
}

}  // namespace safe_puzzle
