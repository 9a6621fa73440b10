// The search is a walk that never moves away from the grade. Its measure of distance:
// - a way within the grade's bounds is at 0; past the upper bound, or short of the lower one,
//   at the effort between;
// - a way measured only up to a bound (far too hard to be worth measuring to its end) is
//   further than any measured one, and among those the count's slack (below) and then the
//   candidates left unsettled at the bound say which is nearer: a puzzle gets easy when its
//   count of right places is tight and the first steps settle much.
// Measured on random starts (bench/grade_search.cpp): at seven digits a grade is reached after
// a median of 20 to 50 puzzles graded; at ten digits after a few hundred.
#include "generate/toward_grade.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "generate/detail/different_guesses.hpp"
#include "generate/guess_change.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {

namespace {

// Graded puzzles in a row without getting nearer before the search starts again elsewhere, and
// changes in a row that leave another answer (or repeat a guess) before it does too.
constexpr int PATIENCE = 300;
constexpr int UNGRADED_PATIENCE = 20'000;

// The effort a grade's way lies within.
struct Band {
  int least = 0;
  int most = 0;
};

Band band_of(Difficulty difficulty) {
  Band band;
  for (const Grade& grade : GRADES) {
    if (grade.difficulty == difficulty) {
      band.most = grade.most_effort;
      return band;
    }
    band.least = grade.most_effort + 1;
  }
  SAFE_PUZZLE_EXPECTS(false);  // every difficulty has its grade
  return band;
}

// How far past the count's exact case the guesses are: over the places, the largest group of
// guesses showing one digit there, added up, less the right places there are (2 per guess).
// At 0 the count fixes how many guesses are right at every place at once.
int count_slack(std::span<const Guess> guesses) {
  const int length = guesses.front().length();
  int largest_groups = 0;
  for (int position = 0; position < length; ++position) {
    std::array<int, DIGIT_COUNT> showing{};
    int largest = 0;
    for (const Guess& guess : guesses) {
      largest = std::max(largest, ++showing[static_cast<std::size_t>(guess[position])]);
    }
    largest_groups += largest;
  }
  return largest_groups - REQUIRED_MATCHES * static_cast<int>(guesses.size());
}

// A puzzle on the way with what its measure says.
struct Point {
  Puzzle puzzle;
  ReasoningMeasure measure;
  int slack = 0;
  std::int64_t distance = 0;
};

constexpr std::int64_t STOPPED_DISTANCE = std::int64_t{1} << 40;

std::int64_t distance_of(const ReasoningMeasure& measure, int slack, Band band) {
  if (measure.stopped) {
    return STOPPED_DISTANCE + std::int64_t{slack} * (std::int64_t{1} << 20) + measure.left;
  }
  const int effort = effort_of(measure);
  if (effort > band.most) {
    return effort - band.most;
  }
  return effort < band.least ? band.least - effort : 0;
}

Point graded(Puzzle puzzle, Band band, int bound) {
  Point point;
  point.measure = measure_reasoning(puzzle.guesses, bound);
  point.slack = count_slack(puzzle.guesses);
  point.distance = distance_of(point.measure, point.slack, band);
  point.puzzle = std::move(puzzle);
  return point;
}

// One guess of the puzzle changed (changed_guess), or nothing when that change leaves another
// answer, repeats a guess or could not be made.
std::optional<Puzzle> changed_puzzle(const Puzzle& puzzle, RandomEngine& engine) {
  const std::size_t person = draw_below(engine, static_cast<std::uint32_t>(puzzle.guesses.size()));
  const std::optional<Guess> changed = changed_guess(puzzle.code, puzzle.guesses[person], engine);
  if (!changed || *changed == puzzle.guesses[person]) {
    return std::nullopt;
  }
  Puzzle next = puzzle;
  next.guesses[person] = *changed;
  if (detail::has_repeated_guess(next.guesses) || !has_no_other_answer(next.code, next.guesses)) {
    return std::nullopt;
  }
  return next;
}

// Changes tried, at most, to tighten a count before the way is graded again.
constexpr int TIGHTENING_CHANGES = 20'000;

// Changes the puzzle, never loosening its count, until the count is exact (no slack) or
// TIGHTENING_CHANGES were tried: no grading on the way, so a hundred changes cost what grading
// one ten-digit puzzle does. A way too hard to measure is long because its count leaves much
// open; once the count is exact, easy and medium ways are a few changes away (measured at ten
// digits: the slack fell from 5 or 6 to 0 before every medium puzzle found).
Puzzle tightened(Puzzle puzzle, RandomEngine& engine) {
  int slack = count_slack(puzzle.guesses);
  for (int change = 0; change < TIGHTENING_CHANGES && slack > 0; ++change) {
    std::optional<Puzzle> next = changed_puzzle(puzzle, engine);
    if (!next) {
      continue;
    }
    const int next_slack = count_slack(next->guesses);
    if (next_slack <= slack) {
      puzzle = std::move(*next);
      slack = next_slack;
    }
  }
  return puzzle;
}

}  // namespace

std::optional<GradedPuzzle> build_toward_grade(const Puzzle& start, Difficulty difficulty,
                                               RandomEngine& engine, const FreshPuzzle& fresh,
                                               int most_graded) {
  SAFE_PUZZLE_EXPECTS(most_graded >= 1 && !start.guesses.empty());
  const Band band = band_of(difficulty);
  // Beyond twice a medium way (or the grade's own bound above that) a way is too hard for every
  // grade but expert, and measuring it further would cost the most for nothing.
  const int bound = difficulty == Difficulty::Expert
                        ? NO_BOUND
                        : std::max(band.most, 2 * std::min(band.most, GRADES[1].most_effort));
  int graded_count = 0;
  // Grades a puzzle where the walk starts; one too hard to measure has its count tightened
  // first, and is graded again.
  const auto first_point = [&](const Puzzle& puzzle) {
    Point point = graded(puzzle, band, bound);
    ++graded_count;
    if (point.measure.stopped && point.slack > 0) {
      point = graded(tightened(point.puzzle, engine), band, bound);
      ++graded_count;
    }
    return point;
  };
  Point current = first_point(start);
  int since_nearer = 0;
  int since_graded = 0;
  while (current.distance != 0) {
    if (graded_count >= most_graded) {
      return std::nullopt;
    }
    if (since_nearer >= PATIENCE || since_graded >= UNGRADED_PATIENCE) {
      std::optional<Puzzle> again = fresh();
      if (!again) {
        return std::nullopt;
      }
      current = first_point(*again);
      since_nearer = 0;
      since_graded = 0;
      continue;
    }
    ++since_graded;
    std::optional<Puzzle> next = changed_puzzle(current.puzzle, engine);
    if (!next) {
      continue;
    }
    // A looser count never brings a way measured only to the bound nearer: not worth grading.
    if (current.measure.stopped && count_slack(next->guesses) > current.slack) {
      continue;
    }
    // Too hard but measured to its end: a change is kept only if its way costs no more, so
    // measuring it past the current effort is wasted.
    const int this_bound = !current.measure.stopped && effort_of(current.measure) > band.most
                               ? effort_of(current.measure)
                               : bound;
    Point next_point = graded(std::move(*next), band, this_bound);
    ++graded_count;
    since_graded = 0;
    if (next_point.distance < current.distance) {
      since_nearer = 0;
    } else {
      ++since_nearer;
    }
    if (next_point.distance <= current.distance) {
      current = std::move(next_point);
    }
  }
  GradedPuzzle made;
  made.difficulty = difficulty_of(current.measure);
  SAFE_PUZZLE_EXPECTS(made.difficulty == difficulty);
  made.puzzle = std::move(current.puzzle);
  made.draws = graded_count;
  return made;
}

}  // namespace safe_puzzle
