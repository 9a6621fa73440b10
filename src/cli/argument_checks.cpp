#include "cli/argument_checks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <variant>

#include "cli/jobs.hpp"
#include "console/utf8.hpp"
#include "puzzle/expects.hpp"
#include "reasoning/grade.hpp"

namespace safe_puzzle {

namespace {

constexpr std::uint64_t MAX_U64 = std::numeric_limits<std::uint64_t>::max();

// The argument as the menu would take a typed line: trimmed of white space, when it is text.
std::string_view trimmed(std::string_view argument) {
  return is_valid_utf8(argument) ? trim_white_space(argument) : argument;
}

bool is_decimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
    return character >= '0' && character <= '9';
  });
}

}  // namespace

std::string quoted(std::string_view argument) {
  return is_valid_utf8(argument) ? "「" + std::string{argument} + "」" : std::string{};
}

std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum) {
  if (argument == "--") {
    // CLI11 takes whatever follows an option as its value; the end of options is none.
    throw ArgumentError{"選項 " + std::string{option} + " 需要一個值"};
  }
  const std::string_view text = trimmed(argument);
  const std::string named = std::string{option} + " 的值" + quoted(argument);
  // Digits only: from_chars alone would take a leading part such as the 1 of "1e3".
  if (!is_decimal(text)) {
    throw ArgumentError{named + "不是十進位的非負整數"};
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range || value > maximum) {
    throw ArgumentError{named + "太大（最大為 " + std::to_string(maximum) + "）"};
  }
  if (value < minimum) {
    throw ArgumentError{named + "太小（最小為 " + std::to_string(minimum) + "）"};
  }
  return value;
}

Code read_entry(std::string_view argument, std::string_view name, const EntryMessages& messages) {
  const DigitEntry entry = parse_digit_entry(trimmed(argument));
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  // The quit word means nothing here: it is one character where seven are wanted.
  const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                     : EntryError::WrongLength;
  throw ArgumentError{std::string{name} + quoted(argument) + "：" + message_for(error, messages)};
}

std::optional<std::uint64_t> read_seed(const std::optional<std::string>& seed) {
  if (!seed) {
    return std::nullopt;
  }
  return read_number("--seed", *seed, 0, MAX_U64);
}

std::optional<Difficulty> read_difficulty(const std::optional<std::string>& difficulty) {
  if (!difficulty) {
    return std::nullopt;
  }
  if (*difficulty == "--") {
    throw ArgumentError{"選項 --difficulty 需要一個值"};
  }
  if (const auto grade = parse_difficulty(trimmed(*difficulty))) {
    return grade;
  }
  std::string grades;
  for (const Grade& grade : GRADES) {
    grades += grades.empty() ? "" : "、";
    grades += grade.name;
  }
  throw ArgumentError{"--difficulty 的值" + quoted(*difficulty) + "不是難度（可用 " + grades +
                      "）"};
}

BatchRequest read_batch(const BatchArguments& arguments, unsigned default_jobs) {
  SAFE_PUZZLE_EXPECTS(default_jobs >= 1 && default_jobs <= MAX_JOBS);
  BatchRequest batch;
  batch.json = arguments.json;
  if (arguments.count) {
    batch.count = read_number("--count", *arguments.count, 1, MAX_U64);
  }
  batch.seed = read_seed(arguments.seed);
  batch.jobs = arguments.jobs
                   ? static_cast<unsigned>(read_number("--jobs", *arguments.jobs, 1, MAX_JOBS))
                   : default_jobs;
  batch.difficulty = read_difficulty(arguments.difficulty);
  return batch;
}

}  // namespace safe_puzzle
