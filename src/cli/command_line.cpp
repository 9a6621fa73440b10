#include "cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <thread>

#include "cli/batch.hpp"
#include "console/entry.hpp"
#include "console/utf8.hpp"
#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

constexpr std::uint64_t MAX_U64 = std::numeric_limits<std::uint64_t>::max();

// The arguments as CLI11 sorted them, values still unchecked. Only one subcommand runs, so the
// subcommands that share an option share its place here.
struct RawArguments {
  bool help = false;
  bool version = false;
  std::vector<std::string> positionals;
  std::string count;
  std::string seed;
  std::string jobs;
  bool all = false;
  bool json = false;
  bool explain = false;
};

// Each number option: the place of its value and whether it was given at all.
struct NumberOptions {
  CLI::Option* count = nullptr;
  CLI::Option* seed = nullptr;
  CLI::Option* jobs = nullptr;
};

struct Subcommand {
  HelpTopic topic;
  CLI::App* app = nullptr;
  bool help = false;
  NumberOptions numbers;  // those the subcommand has; the others stay null
};

// Value options and flags by their long names, to name them in CLI11's complaints.
constexpr std::array<std::string_view, 3> VALUE_OPTIONS = {"count", "seed", "jobs"};
constexpr std::array<std::string_view, 5> FLAGS = {"help", "version", "all", "json", "explain"};

std::string in_quotes(std::string_view argument) {
  // Bytes that are not UTF-8 would garble the report: such an argument is named, not shown.
  return is_valid_utf8(argument) ? "「" + std::string{argument} + "」" : std::string{};
}

// The argument as the menu would take a typed line: trimmed of white space, when it is text.
std::string_view trimmed(std::string_view argument) {
  return is_valid_utf8(argument) ? trim_white_space(argument) : argument;
}

constexpr std::string_view EXTRA_ARGUMENT = "多餘的參數";
constexpr std::string_view NO_SUBCOMMAND = "缺少子命令";
constexpr std::string_view END_OF_OPTIONS = "--";

UsageError usage_error(HelpTopic topic, std::string_view what) {
  std::string report = "safe-puzzle: ";
  report += what;
  if (report.back() != '\n') {
    report += '\n';
  }
  return {report + help_pointer(topic)};
}

// An argument nobody asked for: an unknown option, subcommand or extra value.
UsageError unexpected_argument(HelpTopic topic, bool subcommand_given,
                               const std::string& argument) {
  if (argument.size() > 1 && argument.front() == '-') {
    return usage_error(topic, "不認識的選項" + in_quotes(argument));
  }
  if (!subcommand_given) {
    return usage_error(topic, "不認識的子命令" + in_quotes(argument));
  }
  return usage_error(topic, std::string{EXTRA_ARGUMENT} + in_quotes(argument));
}

std::optional<std::string> first_unexpected(const std::vector<std::string>& leftovers) {
  if (leftovers.empty()) {
    return std::nullopt;
  }
  return leftovers.front();
}

// A decimal number within [minimum, maximum], as the value of `option`.
std::variant<std::uint64_t, UsageError> parse_number(HelpTopic topic, std::string_view option,
                                                     std::string_view argument,
                                                     std::uint64_t minimum, std::uint64_t maximum) {
  const std::string_view text = trimmed(argument);
  const std::string named = std::string{option} + " 的值" + in_quotes(argument);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char character) {
        return character >= '0' && character <= '9';
      })) {
    return usage_error(topic, named + "不是十進位的非負整數");
  }
  std::uint64_t value = 0;
  bool overflow = false;
  for (const char character : text) {
    const auto digit = static_cast<std::uint64_t>(character - '0');
    if (value > (MAX_U64 - digit) / 10) {
      overflow = true;
      break;
    }
    value = value * 10 + digit;
  }
  if (overflow || value > maximum) {
    return usage_error(topic, named + "太大（最大為 " + std::to_string(maximum) + "）");
  }
  if (value < minimum) {
    return usage_error(topic, named + "太小（最小為 " + std::to_string(minimum) + "）");
  }
  return value;
}

// Seven distinct digits by the menu's entry rule, or the menu's message for why not.
std::variant<Code, UsageError> parse_entry(HelpTopic topic, std::string_view argument,
                                           const std::string& name, const EntryMessages& messages) {
  const DigitEntry entry = parse_digit_entry(trimmed(argument));
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  // The quit word means nothing here: it is one character where seven are wanted.
  const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                     : EntryError::WrongLength;
  return usage_error(topic, name + in_quotes(argument) + "：" + message_for(error, messages));
}

// The value of --seed into `seed` when it was given; the usage error when it is malformed.
std::optional<UsageError> parse_seed(HelpTopic topic, const RawArguments& raw,
                                     const NumberOptions& given,
                                     std::optional<std::uint64_t>& seed) {
  if (given.seed->count() == 0) {
    return std::nullopt;
  }
  auto value = parse_number(topic, "--seed", raw.seed, 0, MAX_U64);
  if (auto* error = std::get_if<UsageError>(&value)) {
    return std::move(*error);
  }
  seed = std::get<std::uint64_t>(value);
  return std::nullopt;
}

std::variant<BatchRequest, UsageError> parse_batch(HelpTopic topic, const RawArguments& raw,
                                                   const NumberOptions& given,
                                                   unsigned default_jobs) {
  BatchRequest batch;
  batch.json = raw.json;
  batch.jobs = default_jobs;
  if (given.count->count() > 0) {
    auto count = parse_number(topic, "--count", raw.count, 1, MAX_U64);
    if (auto* error = std::get_if<UsageError>(&count)) {
      return std::move(*error);
    }
    batch.count = std::get<std::uint64_t>(count);
  }
  if (auto error = parse_seed(topic, raw, given, batch.seed)) {
    return std::move(*error);
  }
  if (given.jobs->count() > 0) {
    auto jobs = parse_number(topic, "--jobs", raw.jobs, 1, MAX_JOBS);
    if (auto* error = std::get_if<UsageError>(&jobs)) {
      return std::move(*error);
    }
    batch.jobs = static_cast<unsigned>(std::get<std::uint64_t>(jobs));
  }
  return batch;
}

Command parse_solve(const RawArguments& raw) {
  constexpr HelpTopic topic = HelpTopic::Solve;
  if (raw.positionals.empty()) {
    return usage_error(topic, "缺少猜測");
  }
  SolveRequest request{{}, raw.all, raw.json, raw.explain};
  for (std::size_t index = 0; index < raw.positionals.size(); ++index) {
    const std::string name = "第 " + std::to_string(index + 1) + " 個猜測";
    auto guess = parse_entry(topic, raw.positionals[index], name, guess_entry_messages());
    if (auto* error = std::get_if<UsageError>(&guess)) {
      return std::move(*error);
    }
    request.guesses.push_back(std::get<Code>(guess));
  }
  return request;
}

Command parse_random(const RawArguments& raw, const NumberOptions& numbers, unsigned default_jobs) {
  if (!raw.positionals.empty()) {
    return unexpected_argument(HelpTopic::Random, true, raw.positionals.front());
  }
  auto batch = parse_batch(HelpTopic::Random, raw, numbers, default_jobs);
  if (auto* error = std::get_if<UsageError>(&batch)) {
    return std::move(*error);
  }
  return RandomRequest{std::get<BatchRequest>(batch)};
}

Command parse_for_code(const RawArguments& raw, const NumberOptions& numbers,
                       unsigned default_jobs) {
  constexpr HelpTopic topic = HelpTopic::ForCode;
  if (raw.positionals.empty()) {
    return usage_error(topic, "缺少密碼");
  }
  if (raw.positionals.size() > 1) {
    return unexpected_argument(topic, true, raw.positionals[1]);
  }
  auto code = parse_entry(topic, raw.positionals.front(), "密碼", code_entry_messages());
  if (auto* error = std::get_if<UsageError>(&code)) {
    return std::move(*error);
  }
  auto batch = parse_batch(topic, raw, numbers, default_jobs);
  if (auto* error = std::get_if<UsageError>(&batch)) {
    return std::move(*error);
  }
  return ForCodeRequest{std::get<Code>(code), std::get<BatchRequest>(batch)};
}

Command parse_play(const RawArguments& raw, const NumberOptions& numbers) {
  if (!raw.positionals.empty()) {
    return unexpected_argument(HelpTopic::Play, true, raw.positionals.front());
  }
  PlayRequest request;
  if (auto error = parse_seed(HelpTopic::Play, raw, numbers, request.seed)) {
    return std::move(*error);
  }
  return request;
}

// CLI11's own complaint, in the program's words. With extras allowed and every value taken as
// text, what is left is an option without its value, or a flag given one.
UsageError map_parse_error(HelpTopic topic, const CLI::ParseError& error) {
  const std::string_view what = error.what();
  for (const std::string_view name : VALUE_OPTIONS) {
    if (what.substr(0, name.size() + 3) == "--" + std::string{name} + ":") {
      return usage_error(topic, "選項 --" + std::string{name} + " 需要一個值");
    }
  }
  for (const std::string_view name : FLAGS) {
    if (what.substr(0, name.size() + 1) == std::string{name} + " ") {
      return usage_error(topic, "選項 --" + std::string{name} + " 不接受值");
    }
  }
  return usage_error(topic, "無法解讀命令列（" + std::string{what} + "）");
}

}  // namespace

Command parse_command_line(const std::vector<std::string>& arguments, unsigned default_jobs) {
  SAFE_PUZZLE_EXPECTS(default_jobs >= 1 && default_jobs <= MAX_JOBS);
  RawArguments raw;

  // Help and errors are the program's own, in its language: CLI11 only sorts the arguments.
  CLI::App program;
  program.set_help_flag();
  program.allow_extras();
  program.require_subcommand(0, 1);
  program.add_flag("-h,--help", raw.help)->disable_flag_override();
  program.add_flag("--version", raw.version)->disable_flag_override();

  // A new subcommand takes a topic and a request type, its options here and a case below.
  std::array<Subcommand, 4> subcommands = {{{HelpTopic::Solve, nullptr, false, {}},
                                            {HelpTopic::Random, nullptr, false, {}},
                                            {HelpTopic::ForCode, nullptr, false, {}},
                                            {HelpTopic::Play, nullptr, false, {}}}};
  auto& [solve_command, random_command, for_code_command, play_command] = subcommands;
  for (Subcommand& subcommand : subcommands) {
    subcommand.app = program.add_subcommand(std::string{subcommand_name(subcommand.topic)});
    subcommand.app->set_help_flag();
    subcommand.app->allow_extras();
    subcommand.app->add_flag("-h,--help", subcommand.help)->disable_flag_override();
  }
  // Playing is a conversation at the prompt: it has no JSON form.
  for (Subcommand* writer : {&solve_command, &random_command, &for_code_command}) {
    writer->app->add_flag("--json", raw.json)->disable_flag_override();
  }
  auto add_number = [](CLI::App& app, const std::string& name, std::string& value) {
    // The last of a repeated option counts, as with most commands.
    return app.add_option(name, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  for (Subcommand* batch : {&random_command, &for_code_command}) {
    batch->numbers.count = add_number(*batch->app, "--count", raw.count);
    batch->numbers.seed = add_number(*batch->app, "--seed", raw.seed);
    batch->numbers.jobs = add_number(*batch->app, "--jobs", raw.jobs);
  }
  solve_command.app->add_option("GUESS", raw.positionals);
  solve_command.app->add_flag("--all", raw.all)->disable_flag_override();
  solve_command.app->add_flag("--explain", raw.explain)->disable_flag_override();
  play_command.numbers.seed = add_number(*play_command.app, "--seed", raw.seed);
  for_code_command.app->add_option("CODE", raw.positionals);

  auto chosen = [&]() -> const Subcommand* {
    for (const Subcommand& subcommand : subcommands) {
      if (subcommand.app->parsed()) {
        return &subcommand;
      }
    }
    return nullptr;
  };
  // What follows "--" is values, never options. It is kept from CLI11, which hands such values
  // back to the program rather than the subcommand once the subcommand has values of its own.
  const auto mark = std::find(arguments.begin(), arguments.end(), END_OF_OPTIONS);
  const std::vector<std::string> values_after_mark(mark == arguments.end() ? mark : mark + 1,
                                                   arguments.end());
  // CLI11 reads the list from its back.
  std::vector<std::string> reversed(std::make_reverse_iterator(mark), arguments.rend());
  try {
    program.parse(reversed);
  } catch (const CLI::ParseError& error) {
    const Subcommand* subcommand = chosen();
    return map_parse_error(subcommand != nullptr ? subcommand->topic : HelpTopic::Program, error);
  }

  const Subcommand* subcommand = chosen();
  if (subcommand != nullptr && subcommand->help) {
    return HelpRequest{subcommand->topic};
  }
  if (raw.help) {
    return HelpRequest{HelpTopic::Program};
  }
  if (raw.version) {
    return VersionRequest{};
  }
  std::vector<std::string> leftovers = program.remaining();
  if (subcommand != nullptr) {
    raw.positionals.insert(raw.positionals.end(), values_after_mark.begin(),
                           values_after_mark.end());
  } else {
    leftovers.insert(leftovers.end(), values_after_mark.begin(), values_after_mark.end());
  }
  if (const auto argument = first_unexpected(leftovers)) {
    return unexpected_argument(HelpTopic::Program, false, *argument);
  }
  if (subcommand == nullptr) {
    return usage_error(HelpTopic::Program, NO_SUBCOMMAND);
  }
  if (const auto argument = first_unexpected(subcommand->app->remaining())) {
    return unexpected_argument(subcommand->topic, true, *argument);
  }
  switch (subcommand->topic) {
    case HelpTopic::Solve:
      return parse_solve(raw);
    case HelpTopic::Random:
      return parse_random(raw, subcommand->numbers, default_jobs);
    case HelpTopic::ForCode:
      return parse_for_code(raw, subcommand->numbers, default_jobs);
    case HelpTopic::Play:
      return parse_play(raw, subcommand->numbers);
    case HelpTopic::Program:
      break;
  }
  return usage_error(HelpTopic::Program, NO_SUBCOMMAND);
}

unsigned default_job_count() {
  return std::clamp(std::thread::hardware_concurrency(), 1U, MAX_JOBS);
}

}  // namespace safe_puzzle
