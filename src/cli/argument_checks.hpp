#pragma once
// The checks of the command line's values once CLI11 has sorted them: numbers, entries and a
// batch's options. Each value is taken as the menu takes a typed line: trimmed of white space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/requests.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"

namespace safe_puzzle {

// Why a value cannot be used: the text that follows "safe-puzzle: " in the usage error.
struct ArgumentError {
  std::string complaint;
};

// Every complaint is in the language the command line asked for (Chinese when none was).

// The argument in quotes, to be shown in a complaint: 「…」, in English “…”; nothing when it is
// not UTF-8, whose bytes would garble the report.
std::string quoted(std::string_view argument, Language language = Language::TraditionalChinese);

// "選項 --seed 需要一個值", in English "option --seed needs a value".
std::string value_missing(std::string_view option, Language language);

// A decimal number within [minimum, maximum] as the value of `option`; throws ArgumentError.
std::uint64_t read_number(std::string_view option, std::string_view argument, std::uint64_t minimum,
                          std::uint64_t maximum, Language language = Language::TraditionalChinese);

// Which entry an argument is: the messages that reject it say so.
enum class EntryKind { GuessEntry, CodeEntry };

// The argument's length when it is a code of some length (distinct digits, MIN_CODE_LENGTH to
// MAX_CODE_LENGTH of them, white space around them dropped); none otherwise.
std::optional<int> code_length_of(std::string_view argument);

// Distinct digits by the menu's entry rule: `length` of them, or with none, as many as the
// argument has, any length a code can have. Throws ArgumentError with `name` and the reason why
// not, which names the length wanted: the one given, or the argument's own when that is a
// length a code can have ("must be 7 digits" for seven full-width digits), or else the range.
// Precondition: a length given is a code's (is_code_length).
Code read_entry(std::string_view argument, std::string_view name, EntryKind kind,
                std::optional<int> length, Language language = Language::TraditionalChinese);

// --seed's value: any 64-bit number; none when the option was not given.
std::optional<std::uint64_t> read_seed(const std::optional<std::string>& seed,
                                       Language language = Language::TraditionalChinese);

// --difficulty's value: one of the grades' names; none when the option was not given.
std::optional<Difficulty> read_difficulty(const std::optional<std::string>& difficulty,
                                          Language language = Language::TraditionalChinese);

// --difficulty's value for a bank: one grade ("hard"), a list of grades in equal shares
// ("easy,hard") or in the shares given ("easy:3,hard:1", each share 1 to MAX_GRADE_SHARE);
// none when the option was not given. Each grade at most once.
inline constexpr unsigned MAX_GRADE_SHARE = 1000;
std::vector<GradeShare> read_grade_mix(const std::optional<std::string>& mix,
                                       Language language = Language::TraditionalChinese);

// --lang's value: one of the languages' codes; Chinese when the option was not given. The
// complaint about an unknown one, which lists them, is in Chinese.
Language read_language(const std::optional<std::string>& language);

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
BatchRequest read_batch(const BatchArguments& arguments, unsigned default_jobs,
                        Language language = Language::TraditionalChinese);

// A usage error naming the grades the length has when it lacks the one asked for, at the
// length's usual and fewest people, where that was measured (grade_offered); at other people a
// grade is searched for, and reported when not found.
// Precondition: is_puzzle_size(size).
void check_grade_at_size(std::optional<Difficulty> difficulty, Size size, Language language);

// --digits's value: a length of code, MIN_CODE_LENGTH to MAX_CODE_LENGTH; none when the option
// was not given. Throws ArgumentError naming the lengths that work.
std::optional<int> read_digits(const std::optional<std::string>& digits,
                               Language language = Language::TraditionalChinese);

// --people's value for codes of `digits`: fewest_people(digits) to digits; default_people(digits)
// when the option was not given. Throws ArgumentError naming the numbers that work.
// Precondition: is_code_length(digits).
int read_people(const std::optional<std::string>& people, int digits,
                Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
