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
#include "text/typed_text.hpp"

namespace safe_puzzle::web {

// A seed as `random --seed` takes it: 0 to 2^64 - 1.
constexpr std::uint64_t LARGEST_SEED = std::numeric_limits<std::uint64_t>::max();

// A count the page passes (codes tried, hints taken, the next step): far more than anyone
// plays, and one more still fits every integer type it meets.
constexpr std::uint64_t LARGEST_COUNT = std::numeric_limits<std::int32_t>::max() - 1;

// The longest link fragment the page reads: the longest link it writes ("#seed=" a 20-digit
// seed "&difficulty=" a grade "&digits=10&people=10", or ten guesses of ten digits) is under
// 120 characters, so this leaves room for a hand-typed one with spaces or escapes, and a
// fragment of a megabyte costs nothing.
constexpr std::size_t LONGEST_LINK = 256;

// A whole number written in decimal digits alone, at most `largest`: no sign, no space.
std::optional<std::uint64_t> parse_whole(std::string_view text, std::uint64_t largest);

std::optional<std::uint64_t> parse_seed(std::string_view text);
std::optional<std::size_t> parse_count(std::string_view text);

// The page's language as the core's codes name them ("en", "zh-Hant"); the program's own
// language for any other code.
Language language_of(std::string_view code);

// The size of a link or a choice: `digits` and `people` in decimal, an empty one meaning the
// usual (seven digits; default_people of the digits); nothing when they make no puzzle size.
std::optional<Size> parse_size(std::string_view digits, std::string_view people);

// The length of the entries of a puzzle of `digits` digits, as the page passes it; seven when it
// names no length a code can have.
int entry_length_of(std::string_view digits);

// The length an entry of unknown size is read with: its own when the puzzle comes in it,
// otherwise the nearest that the puzzle comes in, so the message names a length that works.
int entry_length(std::string_view trimmed) noexcept;

// A typed entry as the console reads a line (text/typed_text.hpp): the page's entry rule, which
// the scorer of the command line reads answers with too.
using safe_puzzle::parse_typed_entry;

// A typed code of any size: its length is the length typed (entry_length).
DigitEntry parse_typed_code(std::string_view text);

// Why a list of guesses is not one: the first item that is no guess, from 0, and why; the
// length the list's guesses have (the first's); and whether the item is a row of digits of
// another length the puzzle comes in, so the list mixes sizes.
struct GuessError {
  std::size_t index = 0;
  std::string item;
  EntryError reason = EntryError::WrongLength;
  int length = CLASSIC_SIZE.digits;
  bool other_length = false;
};

using GuessList = std::variant<std::vector<Guess>, GuessError>;

// Guesses separated by any of `separators`, each of different digits, all as many as the first
// (4 to 10). With "," alone every item counts, an empty one too; with white space among them,
// runs of separators are one.
GuessList parse_guess_list(std::string_view text, std::string_view separators);

// Guesses that make a puzzle, and so a link: as many as a puzzle of their length has people.
bool is_puzzle_of(const std::vector<Guess>& guesses);

// The puzzle of guesses as the page keeps them ("G1,G2,…", as parse_guess_list reads them with
// ",", as many as is_puzzle_of asks) when exactly one code fits them.
std::optional<Puzzle> playable_puzzle(std::string_view list);

}  // namespace safe_puzzle::web
