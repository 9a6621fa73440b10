#pragma once
// The checks of the command line's values once CLI11 has sorted them: numbers, entries and a
// batch's options. Each value is taken as the menu takes a typed line: trimmed of white space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/requests.hpp"
#include "console/entry.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// Why a value cannot be used: the text that follows "safe-puzzle: " in the usage error.
struct ArgumentError {
  std::string complaint;
};

// The argument in quotes, to be shown in a complaint; nothing when it is not UTF-8, whose bytes
// would garble the report.
std::string quoted(std::string_view argument);

// A decimal number within [minimum, maximum] as the value of `option`; throws ArgumentError.
std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum);

// Seven distinct digits by the menu's entry rule; throws ArgumentError with `name` and the
// menu's message for why not.
Code read_entry(std::string_view argument, std::string_view name, const EntryMessages& messages);

// --seed's value: any 64-bit number; none when the option was not given.
std::optional<std::uint64_t> read_seed(const std::optional<std::string>& seed);

// --difficulty's value: one of the grades' names; none when the option was not given.
std::optional<Difficulty> read_difficulty(const std::optional<std::string>& difficulty);

// The options of a batch as written, each when it was given.
struct BatchArguments {
  std::optional<std::string> count;
  std::optional<std::string> seed;
  std::optional<std::string> jobs;
  std::optional<std::string> difficulty;
  bool json = false;
};

// Throws ArgumentError for the first option whose value is out of range.
// Precondition: 1 <= default_jobs <= MAX_JOBS.
BatchRequest read_batch(const BatchArguments& arguments, unsigned default_jobs);

}  // namespace safe_puzzle
