#include "cli/argument_checks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <variant>

#include "cli/jobs.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/grade.hpp"
#include "text/size_text.hpp"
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

namespace {

// The value as a complaint names it: "--seed 的值「x」", "the value “x” of --seed".
std::string value_named(std::string_view option, std::string_view argument, Language language) {
  if (language == Language::English) {
    return "the value " + quoted(argument, language) + " of " + std::string{option};
  }
  return std::string{option} + " 的值" + quoted(argument);
}

// The argument's decimal number, or none when it does not fit 64 bits; throws ArgumentError
// when it is no decimal number.
std::optional<std::uint64_t> decimal_value(std::string_view option, std::string_view argument,
                                           Language language) {
  if (argument == "--") {
    // CLI11 takes whatever follows an option as its value; the end of options is none.
    throw ArgumentError{value_missing(option, language)};
  }
  const std::string_view text = trimmed(argument);
  // Digits only: from_chars alone would take a leading part such as the 1 of "1e3".
  if (!is_decimal(text)) {
    throw ArgumentError{value_named(option, argument, language) +
                        (language == Language::English ? " is not a decimal whole number"
                                                       : "不是十進位的非負整數")};
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    return std::nullopt;
  }
  return value;
}

// A number of `option` within [least, most]; one outside is refused with `works`, which says
// which numbers do.
int read_choice(std::string_view option, std::string_view argument, int least, int most,
                const std::string& works, Language language) {
  const std::optional<std::uint64_t> value = decimal_value(option, argument, language);
  if (!value || *value < static_cast<std::uint64_t>(least) ||
      *value > static_cast<std::uint64_t>(most)) {
    throw ArgumentError{value_named(option, argument, language) +
                        (language == Language::English ? " does not work (" + works + ")"
                                                       : "不可用（" + works + "）")};
  }
  return static_cast<int>(*value);
}

// "4 到 10", "4 to 10".

// Characters, or bytes in text that is not UTF-8: the length the writer of an entry meant, which
// full-width digits keep.
std::size_t character_count(std::string_view text) {
  if (!is_valid_utf8(text)) {
    return text.size();
  }
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;  // not a continuation byte
  }));
}

// The length of code a text was meant to have, when a code can have it.
std::optional<int> meant_length(std::string_view text) {
  const std::size_t count = character_count(text);
  if (count > static_cast<std::size_t>(MAX_CODE_LENGTH) ||
      !is_code_length(static_cast<int>(count))) {
    return std::nullopt;
  }
  return static_cast<int>(count);
}

}  // namespace

std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum, Language language) {
  const bool english = language == Language::English;
  const std::optional<std::uint64_t> value = decimal_value(option, argument, language);
  const std::string named = value_named(option, argument, language);
  if (!value || *value > maximum) {
    const std::string largest = std::to_string(maximum);
    throw ArgumentError{named + (english ? " is too large (at most " + largest + ")"
                                         : "太大（最大為 " + largest + "）")};
  }
  if (*value < minimum) {
    const std::string least = std::to_string(minimum);
    throw ArgumentError{named + (english ? " is too small (at least " + least + ")"
                                         : "太小（最小為 " + least + "）")};
  }
  return *value;
}

std::optional<int> code_length_of(std::string_view argument) {
  const std::string_view text = trimmed(argument);
  const std::optional<int> length = meant_length(text);
  if (length && std::holds_alternative<Code>(parse_digit_entry(text, *length))) {
    return length;
  }
  return std::nullopt;
}

Code read_entry(std::string_view argument, std::string_view name, EntryKind kind,
                std::optional<int> length, Language language) {
  SAFE_PUZZLE_EXPECTS(!length || is_code_length(*length));
  const std::string_view text = trimmed(argument);
  const std::optional<int> wanted = length ? length : meant_length(text);
  const DigitEntry entry =
      wanted ? parse_digit_entry(text, *wanted) : DigitEntry{EntryError::WrongLength};
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  // The quit word means nothing here: it is one character where more are wanted.
  const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                     : EntryError::WrongLength;
  if (language == Language::English) {
    // As the page says it: "Guess 1, “123”, must be 7 digits."
    const std::string shown = quoted(argument, language);
    const EntryMessages reasons =
        wanted ? english_entry_reasons(*wanted) : english_entry_reasons_of_any_length();
    throw ArgumentError{std::string{name} + (shown.empty() ? "" : ", " + shown + ",") + " " +
                        message_for(error, reasons)};
  }
  EntryMessages messages;
  if (kind == EntryKind::GuessEntry) {
    messages = wanted ? guess_entry_messages(*wanted) : guess_entry_messages_of_any_length();
  } else {
    messages = wanted ? code_entry_messages(*wanted) : code_entry_messages_of_any_length();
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

std::vector<GradeShare> read_grade_mix(const std::optional<std::string>& mix, Language language) {
  if (!mix) {
    return {};
  }
  std::vector<GradeShare> shares;
  const std::string_view text = trimmed(*mix);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    const std::size_t colon = part.find(':');
    GradeShare share;
    share.difficulty = *read_difficulty(std::string{part.substr(0, colon)}, language);
    if (colon != std::string_view::npos) {
      share.share = static_cast<unsigned>(
          read_number("--difficulty", part.substr(colon + 1), 1, MAX_GRADE_SHARE, language));
    }
    for (const GradeShare& before : shares) {
      if (before.difficulty == share.difficulty) {
        throw ArgumentError{language == Language::English
                                ? "the value " + quoted(*mix, language) +
                                      " of --difficulty names a grade twice"
                                : "--difficulty 的值" + quoted(*mix) + "重複了難度"};
      }
    }
    shares.push_back(share);
    start = end + 1;
  }
  return shares;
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

std::optional<int> read_digits(const std::optional<std::string>& digits, Language language) {
  if (!digits) {
    return std::nullopt;
  }
  return read_choice("--digits", *digits, MIN_CODE_LENGTH, MAX_CODE_LENGTH,
                     code_lengths_text(language), language);
}

int read_people(const std::optional<std::string>& people, int digits, Language language) {
  SAFE_PUZZLE_EXPECTS(is_code_length(digits));
  if (!people) {
    return default_people(digits);
  }
  return read_choice("--people", *people, fewest_people(digits), digits,
                     people_range_text(digits, language), language);
}

}  // namespace safe_puzzle
