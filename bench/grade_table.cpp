// The grade table of the README: 10,000 random puzzles of the menu's generator, puzzle k drawn
// by the engine seeded with k, graded and reasoned out. Per grade: the share, the share of the
// grade's puzzles that need a trial, and the medians of the effort the grade is read from, of
// the hardest step's checks, of all the way's checks, of the three-guess rounds and of the
// path's numbered steps. Then where the hardest step's checks fall over all puzzles.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generate/puzzles.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {
namespace {

constexpr int PUZZLES = 10'000;

struct GradeFigures {
  int puzzles = 0;
  int with_trial = 0;
  std::vector<int> hardest;
  std::vector<int> checks;
  std::vector<int> efforts;
  std::vector<int> rounds;
  std::vector<int> steps;
};

int median(std::vector<int> values) {
  if (values.empty()) {
    return 0;
  }
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

int run() {
  std::array<GradeFigures, GRADES.size()> grades{};
  std::vector<int> hardest;
  for (int seed = 0; seed < PUZZLES; ++seed) {
    RandomEngine engine = seeded_engine(static_cast<std::uint64_t>(seed));
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
    if (!path || path->answer != puzzle.code) {
      std::fprintf(stderr, "no path to the answer of seed %d\n", seed);
      return EXIT_FAILURE;
    }
    const ReasoningMeasure measure = measure_reasoning(puzzle.guesses);
    GradeFigures& figures = grades[static_cast<std::size_t>(path->difficulty)];
    ++figures.puzzles;
    figures.with_trial += measure.trials > 0 ? 1 : 0;
    figures.hardest.push_back(measure.hardest_step);
    figures.checks.push_back(measure.checks);
    figures.efforts.push_back(effort_of(measure));
    figures.rounds.push_back(measure.three_guess_rounds);
    figures.steps.push_back(static_cast<int>(path->steps.size()));
    hardest.push_back(measure.hardest_step);
  }
  std::printf(
      "| grade | effort | share | with a trial | median effort | median hardest step | median "
      "checks | median three-guess rounds | median steps |\n"
      "|---|---|---|---|---|---|---|---|---|\n");
  int fewest = 0;
  for (const Grade& grade : GRADES) {
    const GradeFigures& figures = grades[static_cast<std::size_t>(grade.difficulty)];
    const std::string bound = grade.most_effort == NO_BOUND ? std::to_string(fewest) + " or more"
                                                            : std::to_string(fewest) + "-" +
                                                                  std::to_string(grade.most_effort);
    std::printf("| %s (%s) | %s | %.1f%% | %.1f%% | %d | %d | %d | %d | %d |\n",
                std::string{grade.name}.c_str(), std::string{grade.label}.c_str(), bound.c_str(),
                100.0 * figures.puzzles / PUZZLES,
                figures.puzzles == 0 ? 0.0 : 100.0 * figures.with_trial / figures.puzzles,
                median(figures.efforts), median(figures.hardest), median(figures.checks),
                median(figures.rounds), median(figures.steps));
    fewest = grade.most_effort + 1;
  }
  std::sort(hardest.begin(), hardest.end());
  std::printf("\nhardest step's checks at each twentieth of the puzzles:");
  for (int twentieth = 1; twentieth < 20; ++twentieth) {
    std::printf(" %d", hardest[static_cast<std::size_t>(twentieth * PUZZLES / 20)]);
  }
  std::printf("\n");
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace safe_puzzle

int main() { return safe_puzzle::run(); }
