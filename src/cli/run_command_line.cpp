/*
 * Carries out one parsed command and returns its exit status. The arguments become a `Command`
 * variant, and `CommandRunner` is visited with it inside `run_session`, so a failure thrown while
 * a command runs ends the session with a status. Commands that make puzzles first pass through
 * `with_seed`, which settles the seed before any work starts.
 */
#include "cli/run_command_line.hpp"

#include <optional>
#include <variant>

#include "cli/bank_command.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/jobs.hpp"
#include "cli/play.hpp"
#include "cli/puzzle_batches.hpp"
#include "cli/score_command.hpp"
#include "cli/solve_command.hpp"
#include "console/input.hpp"
#include "console/session.hpp"
#include "console/system_random.hpp"
#include "generate/random.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"
#include "version.hpp"

namespace safe_puzzle {

namespace {

// std::visit needs a call operator for each alternative of `Command`, so a new kind of request
// does not compile until it is handled here.
struct CommandRunner {
  Console& console;

  int operator()(const SolveRequest& request) const { return run_solve(console, request); }

  int operator()(const RandomRequest& request) const {
    return with_seed(request.batch.seed, [&](std::uint64_t seed) {
      return run_random_batch(console, request.batch, seed);
    });
  }

  int operator()(const ForCodeRequest& request) const {
    return with_seed(request.batch.seed, [&](std::uint64_t seed) {
      // The attempt limit follows the length of the code, not the number of people.
      return run_for_code_batch(console, request.code, request.batch, seed,
                                puzzle_attempt_limit(request.code.length()));
    });
  }

  int operator()(const BankRequest& request) const {
    return with_seed(request.batch.seed,
                     [&](std::uint64_t seed) { return run_bank(console, request, seed); });
  }

  int operator()(const ScoreRequest& request) const { return run_score(console, request); }

  int operator()(const PlayRequest& request) const {
    return with_seed(request.seed, [&](std::uint64_t seed) {
      const std::optional<GradedPuzzle> graded =
          random_puzzle_of_seed(seed, request.size, request.difficulty);
      // An empty result is taken to mean that a grade was asked for, since the message reads
      // `*request.difficulty`. The seed is written first, as with a puzzle that was found.
      if (!graded) {
        write_text(console, seed_line(seed, request.language) +
                                no_puzzle_of_grade_text(*request.difficulty,
                                                        grade_search_limit(request.size.digits),
                                                        request.language));
        return NOT_DONE_STATUS;
      }
      run_play(console, graded->puzzle, seed, request.language);
      return DONE_STATUS;
    });
  }

  int operator()(const HelpRequest& request) const {
    write_text(console, help_text(request.topic, request.language));
    return DONE_STATUS;
  }

  int operator()(const VersionRequest&) const {
    write_text(console, "safe-puzzle " + std::string{SAFE_PUZZLE_VERSION} + "\n");
    return DONE_STATUS;
  }

  int operator()(const UsageError& error) const {
    // Goes to the report stream, so output piped elsewhere stays empty.
    console.report(error.report);
    return USAGE_STATUS;
  }

  // The seed given, or one from the system: every puzzle shows its own, so any of them can be
  // made again.
  template <class Run>
  int with_seed(const std::optional<std::uint64_t>& given, Run run) const {
    // Tests whether a seed was given, not its value: a given seed of 0 is used as it is.
    return run(given ? *given : system_seed_or_end());
  }
};

}  // namespace

int run_command_line(Console& console, const std::vector<std::string>& arguments) {
  // Parsing gives wrong arguments back as a `UsageError` value, so they take the same path through
  // the visitor as any command.
  const Command command = parse_command_line(arguments, default_job_count());
  return run_session(console, [&] { return std::visit(CommandRunner{console}, command); });
}

}  // namespace safe_puzzle
