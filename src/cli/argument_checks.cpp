#include "cli/argument_checks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <variant>

#include "cli/jobs.hpp"
#include "puzzle/expects.hpp"
#include "reasoning/grade.hpp"
#include "text/utf8.hpp"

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

std::string quoted(std::string_view argument, Language language) {
  if (!is_valid_utf8(argument)) {
    return {};
  }
  if (language == Language::English) {
    return "“" + std::string{argument} + "”";
  }
  return "「" + std::string{argument} + "」";
}

std::string value_missing(std::string_view option, Language language) {
  if (language == Language::English) {
    return "option " + std::string{option} + " needs a value";
  }
  return "選項 " + std::string{option} + " 需要一個值";
}

std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum, Language language) {
  if (argument == "--") {
    // CLI11 takes whatever follows an option as its value; the end of options is none.
    throw ArgumentError{value_missing(option, language)};
  }
  const bool english = language == Language::English;
  const std::string_view text = trimmed(argument);
  const std::string named =
      english ? "the value " + quoted(argument, language) + " of " + std::string{option}
              : std::string{option} + " 的值" + quoted(argument);
  // Digits only: from_chars alone would take a leading part such as the 1 of "1e3".
  if (!is_decimal(text)) {
    throw ArgumentError{named +
                        (english ? " is not a decimal whole number" : "不是十進位的非負整數")};
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range || value > maximum) {
    const std::string largest = std::to_string(maximum);
    throw ArgumentError{named + (english ? " is too large (at most " + largest + ")"
                                         : "太大（最大為 " + largest + "）")};
  }
  if (value < minimum) {
    const std::string least = std::to_string(minimum);
    throw ArgumentError{named + (english ? " is too small (at least " + least + ")"
                                         : "太小（最小為 " + least + "）")};
  }
  return value;
}

Code read_entry(std::string_view argument, std::string_view name, const EntryMessages& messages,
                Language language) {
  const DigitEntry entry = parse_digit_entry(trimmed(argument));
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  // The quit word means nothing here: it is one character where seven are wanted.
  const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                     : EntryError::WrongLength;
  if (language == Language::English) {
    // As the page says it: "Guess 1, “123”, must be 7 digits."
    const std::string shown = quoted(argument, language);
    throw ArgumentError{std::string{name} + (shown.empty() ? "" : ", " + shown + ",") + " " +
                        message_for(error, english_entry_reasons())};
  }
  throw ArgumentError{std::string{name} + quoted(argument) + "：" + message_for(error, messages)};
}

std::optional<std::uint64_t> read_seed(const std::optional<std::string>& seed, Language language) {
  if (!seed) {
    return std::nullopt;
  }
  return read_number("--seed", *seed, 0, MAX_U64, language);
}

std::optional<Difficulty> read_difficulty(const std::optional<std::string>& difficulty,
                                          Language language) {
  if (!difficulty) {
    return std::nullopt;
  }
  if (*difficulty == "--") {
    throw ArgumentError{value_missing("--difficulty", language)};
  }
  if (const auto grade = parse_difficulty(trimmed(*difficulty))) {
    return grade;
  }
  const bool english = language == Language::English;
  std::string grades;
  for (const Grade& grade : GRADES) {
    grades += grades.empty() ? "" : (english ? ", " : "、");
    grades += grade.name;
  }
  if (english) {
    throw ArgumentError{"the value " + quoted(*difficulty, language) +
                        " of --difficulty is not a grade (one of " + grades + ")"};
  }
  throw ArgumentError{"--difficulty 的值" + quoted(*difficulty) + "不是難度（可用 " + grades +
                      "）"};
}

Language read_language(const std::optional<std::string>& language) {
  if (!language) {
    return LANGUAGES.front().language;
  }
  if (*language == "--") {
    throw ArgumentError{value_missing("--lang", Language::TraditionalChinese)};
  }
  if (const auto known = parse_language(trimmed(*language))) {
    return *known;
  }
  std::string codes;
  for (const LanguageName& name : LANGUAGES) {
    codes += codes.empty() ? "" : "、";
    codes += name.code;
  }
  throw ArgumentError{"--lang 的值" + quoted(*language) + "不是語言（可用 " + codes + "）"};
}

BatchRequest read_batch(const BatchArguments& arguments, unsigned default_jobs, Language language) {
  SAFE_PUZZLE_EXPECTS(default_jobs >= 1 && default_jobs <= MAX_JOBS);
  BatchRequest batch;
  batch.json = arguments.json;
  batch.language = language;
  if (arguments.count) {
    batch.count = read_number("--count", *arguments.count, 1, MAX_U64, language);
  }
  batch.seed = read_seed(arguments.seed, language);
  batch.jobs =
      arguments.jobs
          ? static_cast<unsigned>(read_number("--jobs", *arguments.jobs, 1, MAX_JOBS, language))
          : default_jobs;
  batch.difficulty = read_difficulty(arguments.difficulty, language);
  return batch;
}

}  // namespace safe_puzzle
