// The grade table of the README: 10,000 random puzzles of the menu's generator, puzzle k drawn
// by the engine seeded with k, graded and reasoned out. Per grade: the share, the puzzles that
// need a trial, and the medians of the rounds of three-guess reasoning, of the path's
// three-guess steps and of all its steps.
#include <algorithm>
#include <array>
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
  std::vector<int> rounds;
  std::vector<int> three_guess_steps;
  std::vector<int> steps;
};

int median(std::vector<int> values) {
  if (values.empty()) {
    return 0;
  }
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

int run() {
  std::array<GradeFigures, 4> grades{};
  for (int seed = 0; seed < PUZZLES; ++seed) {
    RandomEngine engine = seeded_engine(static_cast<std::uint64_t>(seed));
    const Puzzle puzzle = generate_random_puzzle(engine);
    const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
    if (!path || path->answer != puzzle.code) {
      std::fprintf(stderr, "no path to the answer of seed %d\n", seed);
      return EXIT_FAILURE;
    }
    const ReasoningMeasure measure = measure_reasoning(puzzle.guesses);
    GradeFigures& figures = grades[static_cast<std::size_t>(path->difficulty)];
    ++figures.puzzles;
    figures.with_trial += measure.needs_trial ? 1 : 0;
    figures.rounds.push_back(measure.three_guess_rounds);
    figures.three_guess_steps.push_back(static_cast<int>(std::count_if(
        path->steps.begin(), path->steps.end(), [](const Step& step) { return step.level == 3; })));
    figures.steps.push_back(static_cast<int>(path->steps.size()));
  }
  std::printf(
      "| grade | share | with a trial | median rounds | median three-guess steps | median "
      "steps |\n|---|---|---|---|---|---|\n");
  for (std::size_t grade = 0; grade < grades.size(); ++grade) {
    const GradeFigures& figures = grades[grade];
    const auto difficulty = static_cast<Difficulty>(grade);
    std::printf("| %s (%s) | %.1f%% | %.1f%% | %d | %d | %d |\n",
                std::string{difficulty_name(difficulty)}.c_str(),
                std::string{difficulty_label(difficulty)}.c_str(),
                100.0 * figures.puzzles / PUZZLES, 100.0 * figures.with_trial / PUZZLES,
                median(figures.rounds), median(figures.three_guess_steps), median(figures.steps));
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace safe_puzzle

int main() { return safe_puzzle::run(); }
