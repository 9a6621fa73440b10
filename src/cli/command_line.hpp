#pragma once
// What the command line asks for, read from the program's arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/help.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

struct SolveRequest {
  std::vector<Guess> guesses;
  bool all = false;
  bool json = false;
  bool explain = false;  // with the reason for the outcome
};

// How many puzzles, from which seed, on how many threads, in which form.
struct BatchRequest {
  std::uint64_t count = 1;
  std::optional<std::uint64_t> seed;  // none: drawn from the system
  unsigned jobs = 1;
  bool json = false;
};

struct RandomRequest {
  BatchRequest batch;
};

struct ForCodeRequest {
  Code code{};
  BatchRequest batch;
};

// One random puzzle to play, the one `random` makes from the same seed.
struct PlayRequest {
  std::optional<std::uint64_t> seed;  // none: drawn from the system
};

struct HelpRequest {
  HelpTopic topic = HelpTopic::Program;
};

struct VersionRequest {};

// The arguments cannot be used; `report` is the whole text for standard error.
struct UsageError {
  std::string report;
};

using Command = std::variant<SolveRequest, RandomRequest, ForCodeRequest, PlayRequest, HelpRequest,
                             VersionRequest, UsageError>;

// Reads the arguments after the program's name (at least one: with none the menu runs).
// `default_jobs` stands when --jobs is not given.
// Precondition: 1 <= default_jobs <= MAX_JOBS.
Command parse_command_line(const std::vector<std::string>& arguments, unsigned default_jobs);

// The processors there are, within 1 and MAX_JOBS.
unsigned default_job_count();

}  // namespace safe_puzzle
