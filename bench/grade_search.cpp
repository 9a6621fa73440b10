// The table of grades per size in the README: for every length's usual size and its fewest
// people, and every grade, the grade's share among random puzzles (seeds 0..N-1), then asked
// for by seed (seeds 0..N-1, one thread) whether every seed found one, the median and 95th
// percentile of the wall time to build it, and the median numbered steps and characters of its
// path as `solve --steps` writes it in Chinese. Each built puzzle is checked: the only answer
// its code, its grade what reasoning it out says.
//   safe-puzzle-grade-search [PUZZLES [DIGITS]]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generate/graded.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/grade.hpp"
#include "text/effort.hpp"

namespace safe_puzzle {
namespace {

template <typename Number>
Number quantile(std::vector<Number> values, double share) {
  if (values.empty()) {
    return Number{};
  }
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

int run_size(Size size, int puzzles) {
  std::array<int, GRADES.size()> shares{};
  for (int seed = 0; seed < puzzles; ++seed) {
    ++shares[static_cast<std::size_t>(
        random_puzzle_of_seed(static_cast<std::uint64_t>(seed), size, std::nullopt)->difficulty)];
  }
  int faults = 0;
  for (const Grade& grade : GRADES) {
    std::vector<double> milliseconds;
    std::vector<std::size_t> steps;
    std::vector<std::size_t> characters;
    int found = 0;
    for (int seed = 0; seed < puzzles; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      const std::optional<GradedPuzzle> built =
          random_puzzle_of_seed(static_cast<std::uint64_t>(seed), size, grade.difficulty);
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      if (!built) {
        continue;
      }
      ++found;
      const std::optional<ReasoningPath> path = reason_out(built->puzzle.guesses);
      if (!is_only_answer(built->puzzle.code, built->puzzle.guesses) || !path ||
          path->difficulty != grade.difficulty || path->answer != built->puzzle.code) {
        std::fprintf(stderr, "seed %d, %d/%d, %s: not a puzzle of its grade\n", seed, size.digits,
                     size.people, std::string{grade.name}.c_str());
        ++faults;
        continue;
      }
      const Effort effort = path_effort(*path);
      steps.push_back(effort.steps);
      characters.push_back(effort.characters);
    }
    std::printf("| %d/%d | %s | %.0f%% | %d of %d | %.1f ms | %.1f ms | %zu | %zu |\n", size.digits,
                size.people, std::string{grade.name}.c_str(),
                100.0 * shares[static_cast<std::size_t>(grade.difficulty)] / puzzles, found,
                puzzles, quantile(milliseconds, 0.5), quantile(milliseconds, 0.95),
                quantile(steps, 0.5), quantile(characters, 0.5));
    std::fflush(stdout);
  }
  return faults;
}

int run(int argc, char** argv) {
  const int puzzles = argc > 1 ? std::atoi(argv[1]) : 100;
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  if (puzzles < 1) {
    std::fprintf(stderr, "usage: safe-puzzle-grade-search [PUZZLES [DIGITS]]\n");
    return EXIT_FAILURE;
  }
  std::printf(
      "| size | grade | share of random puzzles | found on asking | median time | 95th "
      "percentile | median steps | median characters |\n|---|---|---|---|---|---|---|---|\n");
  int faults = 0;
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    if (only != 0 && digits != only) {
      continue;
    }
    faults += run_size(Size{digits, default_people(digits)}, puzzles);
    if (fewest_people(digits) != default_people(digits)) {
      faults += run_size(Size{digits, fewest_people(digits)}, puzzles);
    }
  }
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace safe_puzzle

int main(int argc, char** argv) { return safe_puzzle::run(argc, argv); }
