// What the page hands the core from links and saved games, read at the core's own limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "oracle.hpp"
#include "play/session.hpp"
#include "puzzle/sizes.hpp"
#include "web/page_input.hpp"

namespace safe_puzzle::web {
namespace {

using testing::code_of;

TEST(PageInput, CountsAndSeedsAreDecimalDigitsUpToTheirLimits) {
  struct Case {
    std::string text;
    std::optional<std::uint64_t> seed;
    std::optional<std::size_t> count;
  };
  const std::vector<Case> cases{
      {"0", 0, 0},
      {"2147483646", 2147483646, 2147483646},          // the largest count
      {"2147483647", 2147483647, std::nullopt},        // one past it
      {"1099511627776", 1099511627776, std::nullopt},  // 2^40, a number JavaScript keeps exactly
      {"18446744073709551615", 18446744073709551615U, std::nullopt},  // the largest seed
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"+1", std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
      {"NaN", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"\xef\xbc\x91", std::nullopt, std::nullopt},  // a full-width 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_seed(c.text), c.seed) << c.text;
    EXPECT_EQ(parse_count(c.text), c.count) << c.text;
  }
}

TEST(PageInput, TypedEntriesAreTrimmedAndMustBeUtf8) {
  const DigitEntry spaced = parse_typed_entry("\xe3\x80\x80 5208146\t", CLASSIC_SIZE.digits);
  ASSERT_TRUE(std::holds_alternative<Code>(spaced));
  EXPECT_EQ(std::get<Code>(spaced), code_of("5208146"));
  EXPECT_TRUE(std::holds_alternative<QuitEntry>(parse_typed_entry(" q ", CLASSIC_SIZE.digits)));
  const auto error_of = [](std::string_view text) {
    const DigitEntry entry = parse_typed_entry(text, CLASSIC_SIZE.digits);
    return std::holds_alternative<EntryError>(entry) ? std::optional{std::get<EntryError>(entry)}
                                                     : std::nullopt;
  };
  EXPECT_EQ(error_of("52081\xff"), EntryError::NotDigit);
  EXPECT_EQ(error_of("5208145"), EntryError::RepeatedDigit);
}

TEST(PageInput, GuessListsNameTheirFirstBadItem) {
  const GuessList good = parse_guess_list("9405128 3248960,,5819076\n", ", \n");
  ASSERT_TRUE(std::holds_alternative<std::vector<Guess>>(good));
  EXPECT_EQ(std::get<std::vector<Guess>>(good).size(), 3U);

  // A link's list counts an empty item; the quit word is no guess.
  const GuessList empty = parse_guess_list("9405128,,5819076", ",");
  ASSERT_TRUE(std::holds_alternative<GuessError>(empty));
  EXPECT_EQ(std::get<GuessError>(empty).index, 1U);
  const GuessList quit = parse_guess_list("9405128,q", ",");
  ASSERT_TRUE(std::holds_alternative<GuessError>(quit));
  EXPECT_EQ(std::get<GuessError>(quit).item, "q");
  EXPECT_EQ(std::get<GuessError>(quit).reason, EntryError::WrongLength);
}

TEST(PageInput, GuessListsTakeTheFirstGuesssLengthAndNameAMix) {
  const GuessList six = parse_guess_list("891735 517384 721846", " ");
  ASSERT_TRUE(std::holds_alternative<std::vector<Guess>>(six));
  EXPECT_EQ(std::get<std::vector<Guess>>(six).back(), code_of("721846"));
  struct Case {
    std::string text;
    std::size_t index;
    EntryError reason;
    int length;
    bool other_length;
  };
  const std::vector<Case> cases{
      {"891735,5173840", 1, EntryError::WrongLength, 6, true},      // a guess of seven digits
      {"0123456789,891735", 1, EntryError::WrongLength, 10, true},  // of six after ten
      {"891735,51738", 1, EntryError::WrongLength, 6, true},        // five digits: a mix too
      {"891735,517", 1, EntryError::WrongLength, 6, false},         // three: no guess at all
      {"891735,51738x", 1, EntryError::NotDigit, 6, false},
      {"891735,5173844", 1, EntryError::WrongLength, 6, true},  // seven digits, one repeated
      {"123", 0, EntryError::WrongLength, 4, false},            // the nearest length named
      {"01234567890", 0, EntryError::WrongLength, 10, false},
      {"1123", 0, EntryError::RepeatedDigit, 4, false},
  };
  for (const Case& c : cases) {
    const GuessList list = parse_guess_list(c.text, ",");
    ASSERT_TRUE(std::holds_alternative<GuessError>(list)) << c.text;
    const auto& error = std::get<GuessError>(list);
    EXPECT_EQ(error.index, c.index) << c.text;
    EXPECT_EQ(error.reason, c.reason) << c.text;
    EXPECT_EQ(error.length, c.length) << c.text;
    EXPECT_EQ(error.other_length, c.other_length) << c.text;
  }
}

TEST(PageInput, SizesAreThoseThatMakePuzzlesAndEmptyMeansTheUsual) {
  struct Case {
    std::string digits;
    std::string people;
    std::optional<Size> size;
  };
  const std::vector<Case> cases{
      {"", "", CLASSIC_SIZE},
      {"6", "", Size{6, 3}},
      {"5", "", Size{5, 3}},  // digits - 2 below six
      {"6", "3", Size{6, 3}},
      {"10", "10", Size{10, 10}},
      {"4", "4", Size{4, 4}},
      {"", "5", Size{7, 5}},
      {"4", std::to_string(fewest_people(4) - 1), std::nullopt},
      {"6", "7", std::nullopt},  // more people than digits
      {"3", "", std::nullopt},
      {"11", "", std::nullopt},
      {"6", "0", std::nullopt},
      {"06", "3", Size{6, 3}},
      {"6 ", "3", std::nullopt},
      {"-6", "3", std::nullopt},
      {"18446744073709551622", "3", std::nullopt},  // 6 past 2^64
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_size(c.digits, c.people), c.size) << c.digits << "/" << c.people;
  }
}

TEST(PageInput, TypedCodesAreReadAtTheirOwnLength) {
  EXPECT_EQ(std::get<Code>(parse_typed_code(" 597836 ")), code_of("597836"));
  EXPECT_EQ(std::get<Code>(parse_typed_code("0123456789")), code_of("0123456789"));
  EXPECT_EQ(std::get<EntryError>(parse_typed_code("123")), EntryError::WrongLength);
  EXPECT_EQ(std::get<EntryError>(parse_typed_code("59783a")), EntryError::NotDigit);
  EXPECT_EQ(entry_length("123"), 4);
  EXPECT_EQ(entry_length("12345678901"), 10);
  EXPECT_EQ(entry_length("12345"), 5);
  // A puzzle's entry is read at the puzzle's length.
  EXPECT_EQ(std::get<EntryError>(parse_typed_entry("597836", 7)), EntryError::WrongLength);
}

// The lengths and languages the page passes, and the puzzles of its lists, each read in one place.
TEST(PageInput, LengthsLanguagesAndPlayableLists) {
  EXPECT_EQ(entry_length_of("6"), 6);
  EXPECT_EQ(entry_length_of("10"), 10);
  for (const char* other : {"", "3", "11", "6 ", "x"}) {
    EXPECT_EQ(entry_length_of(other), CLASSIC_SIZE.digits) << other;
  }
  EXPECT_EQ(language_of("en"), Language::English);
  for (const char* other : {"zh-Hant", "", "EN", "fr"}) {
    EXPECT_EQ(language_of(other), Language::TraditionalChinese) << other;
  }
  const std::optional<Puzzle> puzzle = playable_puzzle("9405128,3248960,5819076,8906241");
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_EQ(puzzle->code, code_of("5208146"));
  EXPECT_EQ(puzzle->guesses.size(), 4U);
  // Too few guesses for a puzzle of seven digits; a guess of another length; none.
  for (const char* list : {"9405128,3248960", "9405128,3248960,5819076,890624", ""}) {
    EXPECT_FALSE(playable_puzzle(list).has_value()) << list;
  }
}

// A saved game's actions are the core's own words, read by the core's one reader with the
// limits of a game kept in storage.
TEST(PageInput, SavedActionsAreReadOrRefusedWhole) {
  const std::string marks(std::size_t{CLASSIC_SIZE.people} * CLASSIC_SIZE.digits, '.');
  std::string most_hints = "h";
  for (std::size_t index = 1; index < MOST_ACTIONS; ++index) {
    most_hints += " h";
  }
  struct Case {
    std::string text;
    std::optional<std::size_t> count;  // of actions read; none when refused whole
  };
  const std::vector<Case> cases{
      {"", 0},
      {"h c0123456 h" + marks + " q", 4},
      {"q h", std::nullopt},         // nothing after giving up
      {"q c0123456", std::nullopt},  // nor a code
      {"c 0123456", std::nullopt},   // a word has no space in it
      {"c０１２３４５６", std::nullopt},
      {"c0123456\xff", std::nullopt},
      {"H", std::nullopt},
      {"hint", std::nullopt},
      {most_hints, MOST_ACTIONS},
      {most_hints + " h", std::nullopt},
      {most_hints + " q", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<PlayAction>> actions = parse_actions(c.text, CLASSIC_SIZE);
    EXPECT_EQ(actions.has_value(), c.count.has_value()) << c.text.substr(0, 40);
    if (actions && c.count) {
      EXPECT_EQ(actions->size(), *c.count) << c.text.substr(0, 40);
    }
  }
}

}  // namespace
}  // namespace safe_puzzle::web
