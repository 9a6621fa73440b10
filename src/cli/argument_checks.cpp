/*
 * Turns the raw strings of command-line options into numbers, codes, grades, languages and batch
 * requests, or throws ArgumentError with a complaint in the caller's language. Numbers go through
 * decimal_value, which settles form and overflow, and then through read_number or read_choice,
 * which settle the range. An absent option is not an error: its reader gives none, an empty list
 * or a default. The functions share no mutable state, but some need an earlier result: the
 * language for nearly every complaint, and the digits before the people.
 */
#include "cli/argument_checks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <variant>

#include "cli/jobs.hpp"
#include "generate/graded.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/words.hpp"
#include "reasoning/grade.hpp"
#include "text/reasoning_text.hpp"
#include "text/size_text.hpp"
#include "text/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr std::uint64_t MAX_U64 = std::numeric_limits<std::uint64_t>::max();

// The argument as the menu would take a typed line: trimmed of white space, when it is text.
std::string_view trimmed(std::string_view argument) {
  // Bytes that are not UTF-8 stay untrimmed and go on as they are, so the later checks judge the
  // argument itself.
  return is_valid_utf8(argument) ? trim_white_space(argument) : argument;
}

// Signs, points, inner spaces and full-width digits all fail here, and so does empty text, for
// which all_of alone would be true.
bool is_decimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
    return character >= '0' && character <= '9';
  });
}

}  // namespace

std::string quoted(std::string_view argument, Language language) {
  if (!is_valid_utf8(argument)) {
    // read_entry takes this empty result as the sign to choose a complaint that does not show the
    // argument.
    return {};
  }
  return say(Message::Quoted, language, {argument});
}

std::string value_missing(std::string_view option, Language language) {
  return say(Message::ValueMissing, language, {option});
}

namespace {

// The value as a complaint names it: "--seed 的值「x」", "the value “x” of --seed".
std::string value_named(std::string_view option, std::string_view argument, Language language) {
  return say(Message::ValueNamed, language, {option, quoted(argument, language)});
}

// The argument's decimal number, or none when it does not fit 64 bits; throws ArgumentError
// when it is no decimal number.
std::optional<std::uint64_t> decimal_value(std::string_view option, std::string_view argument,
                                           Language language) {
  // Compared before trimming, so only the bare marker counts as a missing value; with spaces
  // around it, it fails the digits check below instead.
  if (argument == "--") {
    // CLI11 takes whatever follows an option as its value; the end of options is none.
    throw ArgumentError{value_missing(option, language)};
  }
  const std::string_view text = trimmed(argument);
  // Digits only: from_chars alone would take a leading part such as the 1 of "1e3".
  if (!is_decimal(text)) {
    throw ArgumentError{
        say(Message::NotDecimal, language, {value_named(option, argument, language)})};
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text is known to be digits only, so overflow is the one failure left and `end` needs no
  // check. 18446744073709551615 still gives a value; one more gives none.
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
  // None means a number beyond 64 bits, hence above `most`, and must be tested before the value is
  // read. The casts need bounds that are not negative, which code lengths and numbers of people
  // are.
  if (!value || *value < static_cast<std::uint64_t>(least) ||
      *value > static_cast<std::uint64_t>(most)) {
    throw ArgumentError{
        say(Message::ValueDoesNotWork, language, {value_named(option, argument, language), works})};
  }
  // The value is at most `most`, itself an int, so the narrowing loses nothing.
  return static_cast<int>(*value);
}

// "4 到 10", "4 to 10".

// Characters, or bytes in text that is not UTF-8: the length the writer of an entry meant, which
// full-width digits keep.
std::size_t character_count(std::string_view text) {
  if (!is_valid_utf8(text)) {
    return text.size();
  }
  // Counts the bytes that begin a character. Seven full-width digits take three bytes each, 21 in
  // all, and count as 7.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;  // not a continuation byte
  }));
}

// The length of code a text was meant to have, when a code can have it.
std::optional<int> meant_length(std::string_view text) {
  const std::size_t count = character_count(text);
  // The upper bound is tested first, on the unsigned count, so that a very long text never reaches
  // the cast to int.
  if (count > static_cast<std::size_t>(MAX_CODE_LENGTH) ||
      !is_code_length(static_cast<int>(count))) {
    return std::nullopt;
  }
  return static_cast<int>(count);
}

}  // namespace

std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum, Language language) {
  const std::optional<std::uint64_t> value = decimal_value(option, argument, language);
  const std::string named = value_named(option, argument, language);
  // A missing value is one too big for 64 bits, so it shares this complaint; testing it here also
  // lets the lines below read the value.
  if (!value || *value > maximum) {
    throw ArgumentError{say(Message::ValueTooLarge, language, {named, std::to_string(maximum)})};
  }
  if (*value < minimum) {
    throw ArgumentError{say(Message::ValueTooSmall, language, {named, std::to_string(minimum)})};
  }
  return *value;
}

std::optional<int> code_length_of(std::string_view argument) {
  const std::string_view text = trimmed(argument);
  const std::optional<int> length = meant_length(text);
  // The length is only a guess from the character count; the parse decides, since its result can
  // also hold an error or something else that is no code.
  if (length && std::holds_alternative<Code>(parse_digit_entry(text, *length))) {
    return length;
  }
  return std::nullopt;
}

Code read_entry(std::string_view argument, std::string_view name, EntryKind kind,
                std::optional<int> length, Language language) {
  SAFE_PUZZLE_EXPECTS(!length || is_code_length(*length));
  const std::string_view text = trimmed(argument);
  // A given length wins over the text's own. With neither, nothing is parsed and the entry counts
  // as having the wrong length.
  const std::optional<int> wanted = length ? length : meant_length(text);
  const DigitEntry entry =
      wanted ? parse_digit_entry(text, *wanted) : DigitEntry{EntryError::WrongLength};
  if (const auto* code = std::get_if<Code>(&entry)) {
    return *code;
  }
  // The quit word means nothing here: it is one character where more are wanted.
  const EntryError error = std::holds_alternative<EntryError>(entry) ? std::get<EntryError>(entry)
                                                                     : EntryError::WrongLength;
  EntryMessages messages;
  // English has one set of reasons for both kinds of entry; `kind` matters only in the other
  // branches.
  if (language == Language::English) {
    messages = wanted ? english_entry_reasons(*wanted) : english_entry_reasons_of_any_length();
  } else if (kind == EntryKind::GuessEntry) {
    messages = wanted ? guess_entry_messages(*wanted) : guess_entry_messages_of_any_length();
  } else {
    messages = wanted ? code_entry_messages(*wanted) : code_entry_messages_of_any_length();
  }
  const std::string shown = quoted(argument, language);
  throw ArgumentError{say(shown.empty() ? Message::EntryRefusedUnshown : Message::EntryRefused,
                          language, {name, shown, message_for(error, messages)})};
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
  // The name is trimmed before the lookup, while the complaint below quotes the argument as it was
  // typed.
  if (const auto grade = parse_difficulty(trimmed(*difficulty))) {
    return grade;
  }
  std::string grades;
  for (const Grade& grade : GRADES) {
    if (!grades.empty()) {
      grades += say(Message::ChoiceSeparator, language);
    }
    grades += grade.name;
  }
  throw ArgumentError{say(Message::NotAGrade, language,
                          {value_named("--difficulty", *difficulty, language), grades})};
}

std::vector<GradeShare> read_grade_mix(const std::optional<std::string>& mix, Language language) {
  if (!mix) {
    return {};
  }
  std::vector<GradeShare> shares;
  const std::string_view text = trimmed(*mix);
  // The bound is <= so that an empty text, or the end after a last comma, still reaches
  // read_difficulty as an empty name instead of being skipped. For "easy:3,hard:1", 13 characters,
  // start goes 0, 7, 14 and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    const std::size_t colon = part.find(':');
    GradeShare share;
    // The dereference holds because read_difficulty gives none only for an absent option; given a
    // string it returns a grade or throws. Without a colon, substr takes the whole part as the
    // name.
    share.difficulty = *read_difficulty(std::string{part.substr(0, colon)}, language);
    if (colon != std::string_view::npos) {
      // The range check caps the share at MAX_GRADE_SHARE, so it fits unsigned. A grade written
      // without a colon keeps GradeShare's default share.
      share.share = static_cast<unsigned>(
          read_number("--difficulty", part.substr(colon + 1), 1, MAX_GRADE_SHARE, language));
    }
    // Grades are compared after parsing, so a repeat is found even when its share differs, as in
    // "easy:3,easy:1".
    for (const GradeShare& before : shares) {
      if (before.difficulty == share.difficulty) {
        throw ArgumentError{
            say(Message::GradeTwice, language, {value_named("--difficulty", *mix, language)})};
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
    // No language is known yet at this point, so this complaint is in Chinese too.
    throw ArgumentError{value_missing("--lang", Language::TraditionalChinese)};
  }
  if (const auto known = parse_language(trimmed(*language))) {
    return *known;
  }
  // In the first language: the language asked for is unknown.
  const Language chinese = Language::TraditionalChinese;
  std::string codes;
  for (const LanguageName& name : LANGUAGES) {
    if (!codes.empty()) {
      codes += say(Message::ChoiceSeparator, chinese);
    }
    codes += name.code;
  }
  throw ArgumentError{
      say(Message::NotALanguage, chinese, {value_named("--lang", *language, chinese), codes})};
}

BatchRequest read_batch(const BatchArguments& arguments, unsigned default_jobs, Language language) {
  SAFE_PUZZLE_EXPECTS(default_jobs >= 1 && default_jobs <= MAX_JOBS);
  BatchRequest batch;
  batch.json = arguments.json;
  batch.language = language;
  // Without --count the request keeps BatchRequest's own default.
  if (arguments.count) {
    batch.count = read_number("--count", *arguments.count, 1, MAX_U64, language);
  }
  // The options are read in a fixed order, count, seed, jobs, difficulty, which decides the
  // complaint when several are wrong.
  batch.seed = read_seed(arguments.seed, language);
  batch.jobs =
      arguments.jobs
          ? static_cast<unsigned>(read_number("--jobs", *arguments.jobs, 1, MAX_JOBS, language))
          : default_jobs;
  batch.difficulty = read_difficulty(arguments.difficulty, language);
  return batch;
}

void check_grade_at_size(std::optional<Difficulty> difficulty, Size size, Language language) {
  SAFE_PUZZLE_EXPECTS(is_puzzle_size(size));
  // With no grade asked for there is nothing to refuse.
  if (difficulty && lacks_grade(size, *difficulty)) {
    throw ArgumentError{grade_not_at_length_text(*difficulty, size.digits, language)};
  }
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
    // The default depends on the length of code, so --digits has to be settled before this call.
    return default_people(digits);
  }
  // Both bounds follow from `digits`: there can be no more people than digits in the code.
  return read_choice("--people", *people, fewest_people(digits), digits,
                     people_range_text(digits, language), language);
}

}  // namespace safe_puzzle
