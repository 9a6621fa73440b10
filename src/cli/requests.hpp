#pragma once
// What the command line asks for: one request per subcommand, help, the version, or a usage
// error.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/help.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct SolveRequest {
  std::vector<Guess> guesses;
  bool all = false;
  bool json = false;
  bool explain = false;  // with the reason for the outcome
  bool steps = false;    // with the path of deductions and the grade, when one code fits
  bool grid = false;     // the path with what is known after each step (implies steps)
  Language language = Language::TraditionalChinese;
  Detail steps_detail = Detail::Brief;  // --steps=full: every consequence on its own line
};

// How many puzzles, from which seed, on how many threads, in which form.
struct BatchRequest {
  std::uint64_t count = 1;
  std::optional<std::uint64_t> seed;  // none: drawn from the system
  unsigned jobs = 1;
  bool json = false;
  std::optional<Difficulty> difficulty;  // none: puzzles of any grade
  Language language = Language::TraditionalChinese;
  Size size = CLASSIC_SIZE;  // for-code: its code's length and the people
};

struct RandomRequest {
  BatchRequest batch;
};

struct ForCodeRequest {
  Code code{};
  BatchRequest batch;
};

// A grade's share of a bank: --difficulty easy:3,hard:1.
struct GradeShare {
  Difficulty difficulty = Difficulty::Easy;
  unsigned share = 1;
};

// A bank of puzzles for testing reasoning: `batch` holds the count, seed, threads, language and
// size (its json and difficulty are unused); `mix` the grades in their shares (none: any grade).
struct BankRequest {
  BatchRequest batch;
  std::vector<GradeShare> mix;
  std::uint64_t hold_out = 0;  // items of the held-out split, written to hold_out_file
  std::string hold_out_file;
};

// Scores the answers in one file against the bank in another.
struct ScoreRequest {
  std::string bank_file;
  std::string answers_file;
  bool json = false;
  Language language = Language::TraditionalChinese;
};

// One random puzzle to play, the one `random` makes from the same seed.
struct PlayRequest {
  std::optional<std::uint64_t> seed;  // none: drawn from the system
  std::optional<Difficulty> difficulty;
  Language language = Language::TraditionalChinese;
  Size size = CLASSIC_SIZE;
};

struct HelpRequest {
  HelpTopic topic;
  Language language = Language::TraditionalChinese;
};

struct VersionRequest {};

// The arguments cannot be used; `report` is the whole text for standard error.
struct UsageError {
  std::string report;
};

using Command = std::variant<SolveRequest, RandomRequest, ForCodeRequest, PlayRequest, BankRequest,
                             ScoreRequest, HelpRequest, VersionRequest, UsageError>;

}  // namespace safe_puzzle
