// Time per random puzzle for every default size and every size of digits - 2 people: each
// repetition makes one puzzle (the engine seeded with the repetition's number), so the
// repetitions' median and 95th percentile are those of single puzzles, and the counter "draws"
// is the draws that puzzle took. Then grading's cost per puzzle of each size, and a closing
// table of processor times measured in this one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {
namespace {

constexpr int PUZZLES_PER_SIZE = 1'000;  // repetitions: single puzzles, for the percentiles
// Sizes below the default people (ten digits and six people) take a fifth of a second a
// puzzle: they get fewer repetitions and a smaller corpus to grade.
constexpr int PUZZLES_PER_SLOW_SIZE = 100;
constexpr int GRADED_CORPUS_OF_SLOW_SIZE = 20;

bool is_slow(Size size) { return size.people < default_people(size.digits); }
constexpr int GRADED_CORPUS = 200;

// The default size of each length, then digits - 2 people, then the fewest people, each where
// it differs from the sizes before.
std::vector<Size> measured_sizes() {
  std::vector<Size> sizes;
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    sizes.push_back(Size{digits, default_people(digits)});
  }
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    if (digits - 2 != default_people(digits)) {
      sizes.push_back(Size{digits, digits - 2});
    }
  }
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    if (fewest_people(digits) != default_people(digits)) {
      sizes.push_back(Size{digits, fewest_people(digits)});
    }
  }
  return sizes;
}

std::string size_name(Size size) {
  return std::to_string(size.digits) + "x" + std::to_string(size.people);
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

// One puzzle per repetition; the draws are counted on a second engine of the same seed with the
// timer stopped, and the two puzzles must be the same.
void random_puzzle_of_size(benchmark::State& state, Size size) {
  static std::map<std::string, std::uint64_t> next_seeds;
  const std::uint64_t seed = next_seeds[size_name(size)]++;
  int draws = 0;
  for (auto _ : state) {
    RandomEngine engine = seeded_engine(seed);
    const Puzzle puzzle = generate_random_puzzle(engine, size);
    state.PauseTiming();
    RandomEngine counting = seeded_engine(seed);
    if (counted_random_puzzle(counting, size, draws) != puzzle) {
      state.SkipWithError("the counted loop makes another puzzle than the generator");
    }
    state.ResumeTiming();
  }
  state.counters["draws"] = draws;
}

// Random puzzles of the size to grade, made once: the benchmark is run several times.
const std::vector<Puzzle>& graded_corpus(Size size) {
  static std::map<std::string, std::vector<Puzzle>> corpora;
  std::vector<Puzzle>& puzzles = corpora[size_name(size)];
  if (puzzles.empty()) {
    RandomEngine engine = seeded_engine(1);
    puzzles.resize(is_slow(size) ? GRADED_CORPUS_OF_SLOW_SIZE : GRADED_CORPUS);
    for (Puzzle& puzzle : puzzles) {
      puzzle = generate_random_puzzle(engine, size);
    }
  }
  return puzzles;
}

void grade_of_size(benchmark::State& state, Size size) {
  const std::vector<Puzzle>& puzzles = graded_corpus(size);
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grade_puzzle(puzzles[index]));
    index = (index + 1) % puzzles.size();
  }
}

double percentile_95(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size())));
  return sorted.empty() ? 0.0 : sorted[std::max<std::size_t>(rank, 1) - 1];
}

// Keeps per benchmark its median and 95th percentile of processor time and of draws, and prints
// them as the README's speed table at the end.
class SizeTableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate) {
        continue;
      }
      Figures& figures = figures_[run.run_name.function_name];
      // An aggregate's time is already per iteration.
      const double milliseconds = run.GetAdjustedCPUTime() * unit_milliseconds(run.time_unit);
      const auto draws = run.counters.find("draws");
      const double draw_count = draws == run.counters.end() ? 0.0 : draws->second.value;
      if (run.aggregate_name == "median") {
        figures.median_ms = milliseconds;
        figures.median_draws = draw_count;
      } else if (run.aggregate_name == "p95") {
        figures.p95_ms = milliseconds;
        figures.p95_draws = draw_count;
      } else if (run.aggregate_name == "mean") {
        figures.mean_ms = milliseconds;
        figures.mean_draws = draw_count;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_table(const std::vector<Size>& sizes) const {
    std::printf(
        "\n| size | median time per puzzle | 95th percentile | mean | draws per puzzle: median "
        "/ 95th percentile / mean | time per draw | grading per puzzle | grading / median "
        "puzzle |\n|---|---|---|---|---|---|---|---|\n");
    for (const Size size : sizes) {
      const Figures puzzle = at("random_puzzle/" + size_name(size));
      const Figures grade = at("grade/" + size_name(size));
      if (puzzle.mean_draws == 0) {
        continue;  // left out by a filter
      }
      std::printf(
          "| %d/%d | %.3f ms | %.3f ms | %.3f ms | %.0f / %.0f / %.0f | %.2f us | %.3f ms "
          "| %.2f |\n",
          size.digits, size.people, puzzle.median_ms, puzzle.p95_ms, puzzle.mean_ms,
          puzzle.median_draws, puzzle.p95_draws, puzzle.mean_draws,
          puzzle.mean_draws > 0 ? 1e3 * puzzle.mean_ms / puzzle.mean_draws : 0.0, grade.median_ms,
          puzzle.median_ms > 0 ? grade.median_ms / puzzle.median_ms : 0);
    }
  }

 private:
  struct Figures {
    double median_ms = 0;
    double p95_ms = 0;
    double mean_ms = 0;
    double median_draws = 0;
    double p95_draws = 0;
    double mean_draws = 0;
  };

  static double unit_milliseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-6;
      case benchmark::kMicrosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1.0;
      default:
        return 1e3;
    }
  }

  Figures at(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? Figures{} : found->second;
  }
  std::map<std::string, Figures> figures_;
};

}  // namespace
}  // namespace safe_puzzle

int main(int argc, char** argv) {
  using safe_puzzle::Size;
  // Interleaved, so that a drift in the machine's speed touches every size alike; flags given
  // on the command line come later and win (--benchmark_repetitions=1 for a quick check).
  std::vector<char*> arguments{argv[0]};
  std::string repetitions =
      "--benchmark_repetitions=" + std::to_string(safe_puzzle::PUZZLES_PER_SIZE);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.end(), {repetitions.data(), interleaving.data(), aggregates.data()});
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  const std::vector<Size> sizes = safe_puzzle::measured_sizes();
  for (const Size size : sizes) {
    const std::string name = safe_puzzle::size_name(size);
    auto* puzzles = benchmark::RegisterBenchmark(("random_puzzle/" + name).c_str(),
                                                 safe_puzzle::random_puzzle_of_size, size)
                        ->Iterations(1)
                        ->ComputeStatistics("p95", safe_puzzle::percentile_95)
                        ->Unit(benchmark::kMillisecond);
    if (safe_puzzle::is_slow(size)) {
      puzzles->Repetitions(safe_puzzle::PUZZLES_PER_SLOW_SIZE);
    }
    benchmark::RegisterBenchmark(("grade/" + name).c_str(), safe_puzzle::grade_of_size, size)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond);
  }
  safe_puzzle::SizeTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_table(sizes);
  benchmark::Shutdown();
  return 0;
}
