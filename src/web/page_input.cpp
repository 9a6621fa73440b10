/*
 * Turns strings from the page into checked numbers, languages, sizes, codes and guess lists. Most
 * readers answer bad input with an empty optional or an error value, while language_of and the
 * entry length functions fall back to a usable one. The number readers share parse_whole, and
 * playable_puzzle builds on parse_guess_list, then adds the size check and the solver.
 */
#include "web/page_input.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "puzzle/language.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"
#include "text/utf8.hpp"

namespace safe_puzzle::web {

std::optional<std::uint64_t> parse_whole(std::string_view text, std::uint64_t largest) {
  // A sign or a leading space is refused here, so "+5" gives nothing.
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // Refuses a number too big for 64 bits, trailing characters as in "12a", and values above the
  // inclusive bound. Leading zeros pass: "007" is 7.
  if (error != std::errc{} || end != last || number > largest) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::uint64_t> parse_seed(std::string_view text) {
  return parse_whole(text, LARGEST_SEED);
}

std::optional<std::size_t> parse_count(std::string_view text) {
  const std::optional<std::uint64_t> count = parse_whole(text, LARGEST_COUNT);
  if (!count) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*count);
}

Language language_of(std::string_view code) {
  return parse_language(code).value_or(Language::TraditionalChinese);
}

std::optional<Size> parse_size(std::string_view digits, std::string_view people) {
  // Empty text selects the default, here and for the people below; text that is present but wrong
  // gives nothing.
  const std::optional<std::uint64_t> digit_count =
      digits.empty() ? CLASSIC_SIZE.digits : parse_whole(digits, MAX_CODE_LENGTH);
  if (!digit_count || !is_code_length(static_cast<int>(*digit_count))) {
    return std::nullopt;
  }
  const int length = static_cast<int>(*digit_count);
  const std::optional<std::uint64_t> people_count =
      people.empty() ? default_people(length) : parse_whole(people, MAX_PEOPLE);
  if (!people_count) {
    return std::nullopt;
  }
  const Size size{length, static_cast<int>(*people_count)};
  // Each number can be in range while the pair is still no puzzle size.
  return is_puzzle_size(size) ? std::optional{size} : std::nullopt;
}

int entry_length_of(std::string_view digits) {
  const std::optional<std::uint64_t> length = parse_whole(digits, MAX_CODE_LENGTH);
  return length && is_code_length(static_cast<int>(*length)) ? static_cast<int>(*length)
                                                             : CLASSIC_SIZE.digits;
}

int entry_length(std::string_view trimmed) noexcept {
  // Clamped as size_t before narrowing, so a very long text cannot overflow the int. Empty text
  // gets the shortest length.
  return static_cast<int>(
      std::clamp<std::size_t>(trimmed.size(), MIN_CODE_LENGTH, MAX_CODE_LENGTH));
}

DigitEntry parse_typed_code(std::string_view text) {
  if (!is_valid_utf8(text)) {
    return EntryError::NotDigit;
  }
  const std::string_view trimmed = trim_white_space(text);
  return parse_digit_entry(trimmed, entry_length(trimmed));
}

namespace {

// A row of ASCII digits as long as a code can be: a guess of some size.
bool is_digit_row(std::string_view item) {
  return is_code_length(static_cast<int>(item.size())) &&
         std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

GuessList parse_guess_list(std::string_view text, std::string_view separators) {
  std::vector<Guess> guesses;
  std::optional<int> length;  // the first item's
  std::size_t start = 0;
  // With <=, text that is empty or ends in a separator still yields a last empty item: a comma
  // list treats it as an entry, other separators skip it.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty() && separators != ",") {
      continue;  // runs of white space between typed guesses
    }
    if (!length) {
      // The first item fixes the length that every later one is read with.
      length = entry_length(item);
    }
    const DigitEntry entry = parse_digit_entry(item, *length);
    if (const auto* guess = std::get_if<Code>(&entry)) {
      guesses.push_back(*guess);
      continue;
    }
    // The quit word is no guess: it is as long as no guess is.
    const EntryError reason = std::holds_alternative<EntryError>(entry)
                                  ? std::get<EntryError>(entry)
                                  : EntryError::WrongLength;
    // Tells a plain row of digits that differs in length from the first guess apart from other
    // wrong lengths.
    const bool other_length = reason == EntryError::WrongLength && is_digit_row(item);
    // Reading stops at the first bad item; the count of guesses read so far is its index from 0.
    return GuessError{guesses.size(), std::string{item}, reason, *length, other_length};
  }
  return guesses;
}

bool is_puzzle_of(const std::vector<Guess>& guesses) {
  // The empty test must come first, as front() needs a guess. Each guess counts as one person.
  return !guesses.empty() &&
         is_puzzle_size(Size{guesses.front().length(), static_cast<int>(guesses.size())});
}

std::optional<Puzzle> playable_puzzle(std::string_view list) {
  GuessList parsed = parse_guess_list(list, ",");
  auto* guesses = std::get_if<std::vector<Guess>>(&parsed);
  if (guesses == nullptr || !is_puzzle_of(*guesses)) {
    return std::nullopt;
  }
  const std::vector<Code> codes = solve_guesses(*guesses);
  // No solution and several solutions are both refused, so the puzzle's code is the only one that
  // fits.
  if (codes.size() != 1) {
    return std::nullopt;
  }
  return Puzzle{codes.front(), std::move(*guesses)};
}

}  // namespace safe_puzzle::web
