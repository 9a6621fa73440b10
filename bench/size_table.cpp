// The size tables of the README, measured by drawing (no timing of single calls):
// - `size-table [DRAWS]`: for every length of code and every count of people up to the length,
//   the share of draws (a random code and a guess per person, drawn as the generator draws
//   them) that leave the code as the only answer, and the processor time per draw, from which
//   the expected time per puzzle follows (draws per puzzle = 1 / share);
// - `cell DIGITS PEOPLE DRAWS`: one cell of it, for the rare sizes that need more draws;
// - `grades [PUZZLES [DIGITS]]`: per default size (or that of DIGITS only), the grade shares of the
// random puzzles of seeds
//   0..PUZZLES-1 and the share of each grade's puzzles whose way needs a trial, with the draws
//   each puzzle took (the generator's loop repeated here to count them, checked against it).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "generate/graded.hpp"
#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {
namespace {

constexpr long DEFAULT_DRAWS = 200'000;
constexpr int DEFAULT_PUZZLES = 2'000;
constexpr std::uint64_t TABLE_SEED = 20261216;

double processor_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct CellFigures {
  long unique = 0;
  double seconds_per_draw = 0;
};

// One cell of the size table: `draws` draws of a code and `people` guesses for it.
CellFigures measure_cell(Size size, long draws) {
  RandomEngine engine =
      seeded_engine(TABLE_SEED + static_cast<std::uint64_t>(size.digits * 100 + size.people));
  std::vector<Guess> guesses(static_cast<std::size_t>(size.people));
  CellFigures figures;
  const double start = processor_seconds();
  for (long draw = 0; draw < draws; ++draw) {
    const Code code = random_code(engine, size.digits);
    generate_guesses(code, engine, guesses);
    figures.unique += has_no_other_answer(code, guesses) ? 1 : 0;
  }
  figures.seconds_per_draw = (processor_seconds() - start) / static_cast<double>(draws);
  return figures;
}

std::string share_text(long unique, long draws) {
  if (unique == 0) {
    return "0";
  }
  const double share = 100.0 * static_cast<double>(unique) / static_cast<double>(draws);
  const double one_in = static_cast<double>(draws) / static_cast<double>(unique);
  std::array<char, 64> text{};
  if (one_in >= 100) {
    std::snprintf(text.data(), text.size(), "%.3g%% (1 in %.0f)", share, one_in);
  } else {
    std::snprintf(text.data(), text.size(), "%.3g%%", share);
  }
  return text.data();
}

int size_table(long draws) {
  std::printf("%ld draws per cell; expected time per puzzle = time per draw / share\n\n", draws);
  std::printf(
      "| digits | people | unique draws | share | time per draw | expected time per puzzle "
      "|\n|---|---|---|---|---|---|\n");
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    for (int people = 1; people <= digits; ++people) {
      const CellFigures figures = measure_cell(Size{digits, people}, draws);
      std::printf("| %d | %d | %ld | %s | %.2f us |", digits, people, figures.unique,
                  share_text(figures.unique, draws).c_str(), figures.seconds_per_draw * 1e6);
      if (figures.unique == 0) {
        std::printf(" - |\n");
      } else {
        std::printf(" %.3g ms |\n", 1e3 * figures.seconds_per_draw * static_cast<double>(draws) /
                                        static_cast<double>(figures.unique));
      }
      std::fflush(stdout);
    }
  }
  return EXIT_SUCCESS;
}

// generate_random_puzzle's loop, counting its draws.
Puzzle counted_random_puzzle(RandomEngine& engine, Size size, int& draws) {
  Puzzle puzzle;
  puzzle.guesses.resize(static_cast<std::size_t>(size.people));
  for (draws = 1;; ++draws) {
    puzzle.code = random_code(engine, size.digits);
    generate_guesses(puzzle.code, engine, puzzle.guesses);
    if (has_no_other_answer(puzzle.code, puzzle.guesses)) {
      return puzzle;
    }
  }
}

int percentile(std::vector<int> values, int percent) {
  std::sort(values.begin(), values.end());
  const std::size_t rank = (values.size() * static_cast<std::size_t>(percent) + 99) / 100;
  return values[std::max<std::size_t>(rank, 1) - 1];
}

// Every default size, or only that of `only_digits` when it is a length.
int grade_table(int puzzles, int only_digits) {
  std::printf("%d random puzzles per default size, puzzle k from the engine seeded with k\n\n",
              puzzles);
  std::printf(
      "| size | easy | medium | hard | expert | with a trial (of them easy / medium / "
      "hard / expert) | draws per puzzle: median / 95th percentile / mean |\n"
      "|---|---|---|---|---|---|---|\n");
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    if (is_code_length(only_digits) && digits != only_digits) {
      continue;
    }
    const Size size{digits, default_people(digits)};
    std::array<int, GRADES.size()> counts{};
    std::array<int, GRADES.size()> with_trial{};
    std::vector<int> draws_of_puzzle;
    for (int seed = 0; seed < puzzles; ++seed) {
      RandomEngine engine = seeded_engine(static_cast<std::uint64_t>(seed));
      const GradedPuzzle graded = generate_graded_puzzle(engine, size);
      RandomEngine counting = seeded_engine(static_cast<std::uint64_t>(seed));
      int draws = 0;
      if (counted_random_puzzle(counting, size, draws) != graded.puzzle) {
        std::fprintf(stderr, "the counted loop differs from the generator at seed %d\n", seed);
        return EXIT_FAILURE;
      }
      draws_of_puzzle.push_back(draws);
      const ReasoningMeasure measure = measure_reasoning(graded.puzzle.guesses);
      if (difficulty_of(measure) != graded.difficulty) {
        std::fprintf(stderr, "the measure and the grade disagree at seed %d\n", seed);
        return EXIT_FAILURE;
      }
      const auto grade = static_cast<std::size_t>(graded.difficulty);
      ++counts.at(grade);
      with_trial.at(grade) += measure.trials > 0 ? 1 : 0;
    }
    std::printf("| %d/%d |", size.digits, size.people);
    for (const int count : counts) {
      std::printf(" %.1f%% (%d) |", 100.0 * count / puzzles, count);
    }
    int trials = 0;
    for (const int count : with_trial) {
      trials += count;
    }
    std::printf(" %.2f%% (%d:", 100.0 * trials / puzzles, trials);
    for (std::size_t grade = 0; grade < GRADES.size(); ++grade) {
      std::printf(grade == 0 ? " %d" : " / %d", with_trial.at(grade));
    }
    std::printf(")");
    double mean = 0;
    for (const int draws : draws_of_puzzle) {
      mean += draws;
    }
    mean /= static_cast<double>(draws_of_puzzle.size());
    std::printf(" | %d / %d / %.0f |\n", percentile(draws_of_puzzle, 50),
                percentile(draws_of_puzzle, 95), mean);
    std::fflush(stdout);
  }
  return EXIT_SUCCESS;
}

int run(int argc, char** argv) {
  const std::string_view table = argc > 1 ? argv[1] : "";
  if (table == "size-table") {
    return size_table(argc > 2 ? std::atol(argv[2]) : DEFAULT_DRAWS);
  }
  if (table == "cell" && argc > 4) {
    const Size size{std::atoi(argv[2]), std::atoi(argv[3])};
    if (!is_code_length(size.digits) || size.people < 1 || size.people > MAX_PEOPLE) {
      std::fprintf(stderr, "no such size\n");
      return EXIT_FAILURE;
    }
    const long draws = std::atol(argv[4]);
    const CellFigures figures = measure_cell(size, draws);
    std::printf("%d digits, %d people: %ld unique in %ld draws, %s, %.2f us per draw\n",
                size.digits, size.people, figures.unique, draws,
                share_text(figures.unique, draws).c_str(), figures.seconds_per_draw * 1e6);
    return EXIT_SUCCESS;
  }
  if (table == "grades") {
    return grade_table(argc > 2 ? std::atoi(argv[2]) : DEFAULT_PUZZLES,
                       argc > 3 ? std::atoi(argv[3]) : 0);
  }
  std::fprintf(
      stderr,
      "usage: %s size-table [DRAWS] | cell DIGITS PEOPLE DRAWS | grades [PUZZLES [DIGITS]]\n",
      argv[0]);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace safe_puzzle

int main(int argc, char** argv) { return safe_puzzle::run(argc, argv); }
