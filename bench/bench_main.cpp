// Timing of the solver, the brute-force oracle and the two puzzle builders on a fixed corpus.
// The last lines give ratios measured in this one run, which survive a noisy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generate/graded.hpp"
#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/trial_chain.hpp"
#include "text/json_lines.hpp"

namespace safe_puzzle {
namespace {

// Every engine here is seeded from this value plus a fixed offset, so each run of the program
// draws the same data. random_puzzle and graded_random_puzzle share the offset 1 on purpose: their
// times are divided by each other in print_ratios, so both start from the same engine state.
constexpr std::uint64_t CORPUS_SEED = 20261215;
constexpr int CORPUS_SIZE = 4096;
constexpr int PUZZLES = 1000;  // attempts per puzzle are geometric: the mean needs many

// Code and guesses drawn as the builders draw them.
const std::vector<Puzzle>& corpus() {
  // A function-local static is built on the first call and kept until the program ends, so callers
  // may hold the reference. The benchmarks fetch it before their timed loop, which keeps the
  // drawing out of the figures.
  static const std::vector<Puzzle> sets = [] {
    RandomEngine engine = seeded_engine(CORPUS_SEED);
    std::vector<Puzzle> result(CORPUS_SIZE);
    for (Puzzle& puzzle : result) {
      // The code has to be drawn before its guesses, since each guess is made from it. No set is
      // rejected here, so unlike the puzzles of random_puzzles a set may leave more than one
      // answer.
      puzzle.code = random_code(engine, CLASSIC_SIZE.digits);
      puzzle.guesses.resize(static_cast<std::size_t>(CLASSIC_SIZE.people));
      for (Guess& guess : puzzle.guesses) {
        guess = generate_guess(puzzle.code, engine);
      }
    }
    return result;
  }();
  return sets;
}

void solve_guesses_per_call(benchmark::State& state) {
  const auto& sets = corpus();
  std::size_t index = 0;
  for (auto _ : state) {
    // DoNotOptimize makes the result count as used; without it the compiler could drop the call
    // and the loop would time nothing.
    benchmark::DoNotOptimize(solve_guesses(sets[index].guesses));
    // Wraps from 4095 back to 0, as the library chooses the number of iterations and may ask for
    // more than the corpus holds.
    index = (index + 1) % sets.size();
  }
}

void brute_force_per_call(benchmark::State& state) {
  const auto& sets = corpus();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing::brute_force_solve(sets[index].guesses));
    index = (index + 1) % sets.size();
  }
}

void is_only_answer_per_call(benchmark::State& state) {
  const auto& sets = corpus();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(is_only_answer(sets[index].code, sets[index].guesses));
    index = (index + 1) % sets.size();
  }
}

void random_puzzle(benchmark::State& state) {
  // Seeded outside the loop, so successive iterations draw different puzzles. With the fixed
  // iteration count of the registration, each repetition goes through the same series of puzzles.
  RandomEngine engine = seeded_engine(CORPUS_SEED + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(generate_random_puzzle(engine, CLASSIC_SIZE));
  }
}

// What `random` makes of each seed: a random puzzle and its grade.
void graded_random_puzzle(benchmark::State& state) {
  RandomEngine engine = seeded_engine(CORPUS_SEED + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(generate_graded_puzzle(engine, CLASSIC_SIZE));
  }
}

void puzzle_for_code(benchmark::State& state) {
  RandomEngine engine = seeded_engine(CORPUS_SEED + 2);
  const auto& sets = corpus();
  std::size_t index = 0;
  for (auto _ : state) {
    // The codes come ready from the corpus, so only the search for fitting guesses is timed; the
    // engine runs on from one iteration to the next.
    benchmark::DoNotOptimize(
        find_puzzle_for_code(sets[index].code, CLASSIC_SIZE.people, engine, MAX_PUZZLE_ATTEMPTS));
    index = (index + 1) % sets.size();
  }
}

void count_fitting_codes_per_call(benchmark::State& state) {
  const auto& sets = corpus();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(count_fitting_codes(sets[index].guesses));
    index = (index + 1) % sets.size();
  }
}

// Unrelated guesses without a common code, as a mistyped puzzle gives them.
template <std::size_t GuessCount>
const std::vector<std::vector<Guess>>& conflicting_sets() {
  // Each GuessCount has its own instance of this function and thus its own static, built once per
  // count.
  static const std::vector<std::vector<Guess>> sets = [] {
    constexpr std::size_t SETS = 64;
    RandomEngine engine = seeded_engine(CORPUS_SEED + GuessCount);
    std::vector<std::vector<Guess>> result;
    // Draws until 64 sets are kept. A set that still has an answer is thrown away, so the loop
    // takes longer to fill the fewer guesses there are to contradict each other.
    while (result.size() < SETS) {
      std::vector<Guess> guesses(GuessCount);
      for (Guess& guess : guesses) {
        guess = random_code(engine, CLASSIC_SIZE.digits);
      }
      if (solve_guesses(guesses).empty()) {
        result.push_back(std::move(guesses));
      }
    }
    return result;
  }();
  return sets;
}

template <std::size_t GuessCount>
void smallest_conflict_of(benchmark::State& state) {
  const auto& sets = conflicting_sets<GuessCount>();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(smallest_conflict(sets[index]));
    index = (index + 1) % sets.size();
  }
}

// Puzzles of the menu's generator, to be graded and reasoned out.
const std::vector<Puzzle>& random_puzzles() {
  // Built once and outside the timed loops. Grading and reasoning run over the same puzzles, so
  // their two figures can be compared.
  static const std::vector<Puzzle> puzzles = [] {
    constexpr int COUNT = 512;
    RandomEngine engine = seeded_engine(CORPUS_SEED + 3);
    std::vector<Puzzle> result(COUNT);
    for (Puzzle& puzzle : result) {
      puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    }
    return result;
  }();
  return puzzles;
}

void grade_puzzle_per_call(benchmark::State& state) {
  const auto& puzzles = random_puzzles();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grade_puzzle(puzzles[index]));
    index = (index + 1) % puzzles.size();
  }
}

void reason_out_per_call(benchmark::State& state) {
  const auto& puzzles = random_puzzles();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reason_out(puzzles[index].guesses));
    index = (index + 1) % puzzles.size();
  }
}

// Ten digits and seven people, where nearly every path has trials with long chains.
const std::vector<Puzzle>& ten_digit_puzzles() {
  static const std::vector<Puzzle> puzzles = [] {
    RandomEngine engine = seeded_engine(CORPUS_SEED + 5);
    std::vector<Puzzle> result(8);
    for (Puzzle& puzzle : result) {
      puzzle = generate_random_puzzle(engine, Size{10, 7});
    }
    return result;
  }();
  return puzzles;
}

void reason_out_ten_digits(benchmark::State& state) {
  const auto& puzzles = ten_digit_puzzles();
  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reason_out(puzzles[index].guesses));
    index = (index + 1) % puzzles.size();
  }
}

// What cutting the trials' chains down to what their dead ends rest on costs a path: every
// trial of one puzzle's path per iteration, each from the state it was found in.
void trial_cuts_ten_digits(benchmark::State& state) {
  std::vector<std::vector<std::pair<Knowledge, Step>>> trials;
  for (const Puzzle& puzzle : ten_digit_puzzles()) {
    trials.emplace_back();
    Knowledge knowledge = initial_knowledge(puzzle.guesses);
    for (Knowledge before = knowledge; take_path_step(knowledge); before = knowledge) {
      if (std::optional<Step> trial = next_step(before); trial && trial->rule == RuleId::Trial) {
        trials.back().emplace_back(before, std::move(*trial));
      }
    }
  }
  std::size_t index = 0;
  for (auto _ : state) {
    for (const auto& [before, trial] : trials[index]) {
      benchmark::DoNotOptimize(needed_chain(before, trial));
    }
    index = (index + 1) % trials.size();
  }
}

// The JSON of `solve --steps --json` from a path already found, without and with the state
// after each step (--grid): what writing the witnesses, efforts and states adds to reason_out.
void steps_json_per_call(benchmark::State& state, bool with_state) {
  const auto& puzzles = random_puzzles();
  std::vector<ReasoningPath> paths;
  for (std::size_t index = 0; index < 50 && index < puzzles.size(); ++index) {
    paths.push_back(*reason_out(puzzles[index].guesses));
  }
  std::size_t index = 0;
  for (auto _ : state) {
    const Puzzle& puzzle = puzzles[index];
    const std::vector<Code> codes{puzzle.code};
    benchmark::DoNotOptimize(solve_json(puzzle.guesses, "unique", codes, std::nullopt,
                                        &paths[index], Language::TraditionalChinese, with_state));
    index = (index + 1) % paths.size();
  }
}

// One puzzle of the grade per iteration; "draws" counts the random puzzles it took.
void puzzle_of_grade(benchmark::State& state, Difficulty difficulty) {
  // Each grade starts from the same seed, so the grades differ in which puzzles they accept and
  // not in the stream they draw from.
  RandomEngine engine = seeded_engine(CORPUS_SEED + 4);
  double draws = 0;
  for (auto _ : state) {
    // Seven digits and four people have every grade often enough never to give up.
    const std::optional<GradedPuzzle> graded = generate_puzzle_of(engine, CLASSIC_SIZE, difficulty);
    if (!graded) {
      state.SkipWithError("no puzzle of the grade");
      // SkipWithError only marks the run as failed and does not leave the loop; without the break
      // the empty optional would be dereferenced below.
      break;
    }
    draws += graded->draws;
    benchmark::DoNotOptimize(graded);
  }
  // kAvgIterations divides the sum by the iterations: 1300 draws over 200 puzzles are reported as
  // 6.5.
  state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}

constexpr int GRADED_PUZZLES = 200;

BENCHMARK(brute_force_per_call)->Unit(benchmark::kMillisecond);
BENCHMARK(solve_guesses_per_call);
BENCHMARK(is_only_answer_per_call);
BENCHMARK(random_puzzle)->Iterations(PUZZLES)->Unit(benchmark::kMicrosecond);
BENCHMARK(graded_random_puzzle)->Iterations(PUZZLES)->Unit(benchmark::kMicrosecond);
BENCHMARK(puzzle_for_code)->Iterations(PUZZLES)->Unit(benchmark::kMicrosecond);
BENCHMARK(count_fitting_codes_per_call)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(smallest_conflict_of, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(smallest_conflict_of, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(smallest_conflict_of, 20)->Unit(benchmark::kMillisecond);
BENCHMARK(grade_puzzle_per_call)->Unit(benchmark::kMicrosecond);
BENCHMARK(reason_out_per_call)->Unit(benchmark::kMicrosecond);
BENCHMARK(reason_out_ten_digits)->Unit(benchmark::kMillisecond);
BENCHMARK(trial_cuts_ten_digits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(steps_json_per_call, steps, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(steps_json_per_call, grid, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(puzzle_of_grade, easy, Difficulty::Easy)
    ->Iterations(GRADED_PUZZLES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(puzzle_of_grade, medium, Difficulty::Medium)
    ->Iterations(GRADED_PUZZLES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(puzzle_of_grade, hard, Difficulty::Hard)
    ->Iterations(GRADED_PUZZLES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(puzzle_of_grade, expert, Difficulty::Expert)
    ->Iterations(GRADED_PUZZLES)
    ->Unit(benchmark::kMillisecond);

// Keeps each benchmark's median processor time per iteration over its repetitions for the
// closing ratios: processor time leaves out the time the process waits for a core on a busy
// machine, and the repetitions of all benchmarks are interleaved, so a drift in the machine's
// speed touches them all alike.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // With a single repetition the library computes no median, so the plain run stands in for
      // it.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if ((median || single) && run.iterations > 0) {
        // The adjusted time is per iteration and in the run's own unit: 2.5 in milliseconds is
        // stored as 0.0025. The key is the bare function name, without suffixes such as the
        // iteration count.
        seconds_[run.run_name.function_name] =
            run.GetAdjustedCPUTime() * unit_seconds(run.time_unit);
        const auto draws = run.counters.find("draws");
        if (draws != run.counters.end()) {
          draws_[run.run_name.function_name] = draws->second.value;
        }
      }
    }
    // The base class prints the usual console table; without this call only the closing ratios
    // would appear.
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratios() const {
    const double brute = at("brute_force_per_call");
    std::printf("\nratios in this run (one brute-force solve = %.3f ms):\n", brute * 1e3);
    std::printf("  solve_guesses: %.0fx faster than the brute-force oracle per call\n",
                brute / at("solve_guesses_per_call"));
    std::printf("  is_only_answer: %.0fx faster than the brute-force oracle per call\n",
                brute / at("is_only_answer_per_call"));
    std::printf("  generate_random_puzzle: mean %.3f of one brute-force solve per puzzle\n",
                at("random_puzzle") / brute);
    std::printf("  find_puzzle_for_code: mean %.3f of one brute-force solve per puzzle\n",
                at("puzzle_for_code") / brute);
    std::printf("  count_fitting_codes: %.0fx faster than the brute-force oracle per call\n",
                brute / at("count_fitting_codes_per_call"));
    for (const char* count : {"4", "10", "20"}) {
      std::printf(
          "  smallest_conflict, %s guesses without a common code: %.3f of one brute-force"
          " solve per call\n",
          count, at(std::string{"smallest_conflict_of<"} + count + ">") / brute);
    }
    const double generating = at("random_puzzle");
    std::printf("  grade_puzzle: %.2f of generating one random puzzle (median of each)\n",
                at("grade_puzzle_per_call") / generating);
    std::printf(
        "  a random puzzle with its grade (random's work per puzzle): %.2f of the"
        " throughput without the grade\n",
        generating / at("graded_random_puzzle"));
    std::printf("  reason_out (path, sentences left out, and grade): %.2f of generating one\n",
                at("reason_out_per_call") / generating);
    std::printf("  cutting the trials' chains of a ten-digit path: %.2f of its reason_out\n",
                at("trial_cuts_ten_digits") / at("reason_out_ten_digits"));
    for (const char* grade : {"easy", "medium", "hard", "expert"}) {
      const std::string name = std::string{"puzzle_of_grade/"} + grade;
      const auto draws = draws_.find(name);
      std::printf("  a puzzle of grade %s: %.1f random puzzles' generation time, %.1f draws\n",
                  grade, at(name) / generating, draws == draws_.end() ? 0.0 : draws->second);
    }
  }

 private:
  static double unit_seconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-9;
      case benchmark::kMicrosecond:
        return 1e-6;
      case benchmark::kMillisecond:
        return 1e-3;
      default:
        return 1.0;
    }
  }

  double at(const std::string& name) const {
    // A name without a measurement, as when a filter leaves it out, gives 0 instead of failing; a
    // ratio that uses it then says nothing.
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? 0.0 : found->second;
  }
  std::map<std::string, double> seconds_;
  std::map<std::string, double> draws_;
};

// The figures mean nothing if the solver is wrong: check it once on part of the corpus.
bool solver_agrees_with_oracle() {
  const auto& sets = corpus();
  // Every sixteenth set, 256 of the 4096, because the oracle is the slow side of the comparison.
  for (std::size_t index = 0; index < sets.size(); index += 16) {
    if (solve_guesses(sets[index].guesses) != testing::brute_force_solve(sets[index].guesses)) {
      std::fprintf(stderr, "solver and oracle disagree on corpus set %zu\n", index);
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace safe_puzzle

int main(int argc, char** argv) {
  // Repeated and interleaved by default; flags given on the command line come later and win.
  std::vector<char*> arguments{argv[0]};
  // Initialize takes mutable char pointers, so the flags live in named strings that must outlast
  // the argument vector pointing into them.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.end(), {repetitions.data(), interleaving.data(), aggregates.data()});
  // Skips argv[0], which already stands first; without flags the range is empty.
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  // Removes the flags it recognises from the arguments and lowers count to match.
  benchmark::Initialize(&count, arguments.data());
  // Runs before any timing, so a disagreement ends the program with status 1 and no figures.
  if (!safe_puzzle::solver_agrees_with_oracle()) {
    return 1;
  }
  safe_puzzle::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Has to follow the run, which fills the reporter's maps through ReportRuns.
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
