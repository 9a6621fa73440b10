// Both builders use rejection sampling: draw guesses the code fits and keep the set only when
// no other code fits too. A set is unique only a few times in ten thousand; that stays cheap
// because drawing is a handful of table look-ups and the uniqueness check rules out most sets
// in one pass over the positions.
#include "generate/puzzles.hpp"

#include <algorithm>

#include "generate/detail/different_guesses.hpp"
#include "generate/guess.hpp"
#include "generate/random_code.hpp"
#include "puzzle/expects.hpp"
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
