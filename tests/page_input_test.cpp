// What the page hands the core from links and saved games, read at the core's own limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "oracle.hpp"
#include "play/session.hpp"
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
  const DigitEntry spaced = parse_typed_entry("\xe3\x80\x80 5208146\t");
  ASSERT_TRUE(std::holds_alternative<Code>(spaced));
  EXPECT_EQ(std::get<Code>(spaced), code_of("5208146"));
  EXPECT_TRUE(std::holds_alternative<QuitEntry>(parse_typed_entry(" q ")));
  const auto error_of = [](std::string_view text) {
    const DigitEntry entry = parse_typed_entry(text);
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
