// Time of measure_reasoning, the grade's reasoning without its sentences, per size: each
// iteration measures a fixed corpus of random puzzles (seeds from 1000, made once before the
// timing), and the counter "per_puzzle" is the time of one. The corpus's measures are taken
// once before the timing and must come out the same every iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "generate/puzzles.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {
namespace {

constexpr std::uint64_t FIRST_SEED = 1000;

std::vector<Puzzle> corpus(Size size, int count) {
  std::vector<Puzzle> puzzles;
  for (int index = 0; index < count; ++index) {
    RandomEngine engine = seeded_engine(FIRST_SEED + static_cast<std::uint64_t>(index));
    puzzles.push_back(generate_random_puzzle(engine, size));
  }
  return puzzles;
}

std::vector<ReasoningMeasure> measures_of(const std::vector<Puzzle>& puzzles) {
  std::vector<ReasoningMeasure> measures;
  measures.reserve(puzzles.size());
  for (const Puzzle& puzzle : puzzles) {
    measures.push_back(measure_reasoning(puzzle.guesses));
  }
  return measures;
}

void measure_reasoning_of_size(benchmark::State& state, Size size, int count) {
  const std::vector<Puzzle> puzzles = corpus(size, count);
  const std::vector<ReasoningMeasure> expected = measures_of(puzzles);
  for (auto _ : state) {
    std::vector<ReasoningMeasure> measures = measures_of(puzzles);
    benchmark::DoNotOptimize(measures.data());
    if (measures != expected) {
      state.SkipWithError("the measures changed between iterations");
      return;
    }
  }
  state.counters["per_puzzle"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// Fewer puzzles where one takes longer, so that every size takes about as long.
BENCHMARK_CAPTURE(measure_reasoning_of_size, 7x4, Size{7, 4}, 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure_reasoning_of_size, 8x5, Size{8, 5}, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure_reasoning_of_size, 9x6, Size{9, 6}, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure_reasoning_of_size, 10x7, Size{10, 7}, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace safe_puzzle

BENCHMARK_MAIN();
