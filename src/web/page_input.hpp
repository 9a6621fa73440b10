#pragma once
// What the page hands the core from a link, a saved game or a field, read with the core's own
// limits: the page checks none of these values itself, so no range is wider in JavaScript.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"
#include "text/entry.hpp"

namespace safe_puzzle::web {

// A seed as `random --seed` takes it: 0 to 2^64 - 1.
constexpr std::uint64_t LARGEST_SEED = std::numeric_limits<std::uint64_t>::max();

// A count the page passes (codes tried, hints taken, the next step): far more than anyone
// plays, and one more still fits every integer type it meets.
constexpr std::uint64_t LARGEST_COUNT = std::numeric_limits<std::int32_t>::max() - 1;

// The longest link fragment the page reads: the longest link it writes ("#seed=" a 20-digit
// seed "&difficulty=" a grade, or four guesses) is under 50 characters, so this leaves room for
// a hand-typed one with spaces or escapes, and a fragment of a megabyte costs nothing.
constexpr std::size_t LONGEST_LINK = 256;

// A whole number written in decimal digits alone, at most `largest`: no sign, no space.
std::optional<std::uint64_t> parse_whole(std::string_view text, std::uint64_t largest);

std::optional<std::uint64_t> parse_seed(std::string_view text);
std::optional<std::size_t> parse_count(std::string_view text);

// "en" for the English page; the program's own language for any other code.
Language language_of(std::string_view code);

// A typed entry as the console reads a line: white space around it dropped, then the entry
// rule. Text that is not UTF-8 is no digit.
DigitEntry parse_typed_entry(std::string_view text);

// Why a list of guesses is not one: the first item that is no guess, from 0, and why.
struct GuessError {
  std::size_t index = 0;
  std::string item;
  EntryError reason = EntryError::WrongLength;
};

using GuessList = std::variant<std::vector<Guess>, GuessError>;

// Guesses separated by any of `separators`, each seven different digits. With "," alone every
// item counts, an empty one too; with white space among them, runs of separators are one.
GuessList parse_guess_list(std::string_view text, std::string_view separators);

}  // namespace safe_puzzle::web
