#include "web/page_input.hpp"

#include <algorithm>
#include <charconv>

#include "text/utf8.hpp"

namespace safe_puzzle::web {

std::optional<std::uint64_t> parse_whole(std::string_view text, std::uint64_t largest) {
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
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
  return code == "en" ? Language::English : Language::TraditionalChinese;
}

DigitEntry parse_typed_entry(std::string_view text) {
  if (!is_valid_utf8(text)) {
    return EntryError::NotDigit;
  }
  return parse_digit_entry(trim_white_space(text));
}

GuessList parse_guess_list(std::string_view text, std::string_view separators) {
  std::vector<Guess> guesses;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty() && separators != ",") {
      continue;  // runs of white space between typed guesses
    }
    const DigitEntry entry = parse_digit_entry(item);
    if (const auto* guess = std::get_if<Code>(&entry)) {
      guesses.push_back(*guess);
      continue;
    }
    // The quit word is no guess: it is as long as no guess is.
    const EntryError reason = std::holds_alternative<EntryError>(entry)
                                  ? std::get<EntryError>(entry)
                                  : EntryError::WrongLength;
    return GuessError{guesses.size(), std::string{item}, reason};
  }
  return guesses;
}

}  // namespace safe_puzzle::web
