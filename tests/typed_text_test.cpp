// Typed text as input methods write it: full-width digits and commas, any Unicode white space.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/digits.hpp"
#include "text/entry.hpp"
#include "text/typed_text.hpp"
#include "text/utf8.hpp"

namespace safe_puzzle {
namespace {

TEST(TypedText, FullWidthAndWhiteSpaceBecomeAscii) {
  struct Case {
    std::string typed;
    std::string normal;
  };
  const Case cases[] = {
      {"", ""},
      {"5208146", "5208146"},
      {"５２０８１４６", "5208146"},
      {"０１２３４５６７８９", "0123456789"},
      {"52０8146", "5208146"},
      {"8925407\xE3\x80\x80"
       "0491236",
       "8925407 0491236"},  // U+3000 ideographic space
      {"1\xC2\xA0"
       "2\xE2\x80\xAF"
       "3\xE2\x80\xA8"
       "4\t5",
       "1 2 3 4 5"},  // U+00A0, U+202F, U+2028, tab
      {"1\xC2\x85"
       "2\xE1\x9A\x80"
       "3",
       "1 2 3"},  // U+0085, U+1680
      {"8925407，0491236", "8925407,0491236"},
      // Near the ranges but outside them: kept.
      {"\xEF\xBC\x8F\xEF\xBC\x9A", "\xEF\xBC\x8F\xEF\xBC\x9A"},  // U+FF0F, U+FF1A
      {"\xE2\x80\x8B", "\xE2\x80\x8B"},                          // U+200B is no White_Space
      {"密碼 q", "密碼 q"},
      // Bytes that are not UTF-8 stay as they are, around a character that changes.
      {"\xFF"
       "５\xE3\x80",
       "\xFF"
       "5\xE3\x80"},
      {"\xE3\x80\x41", "\xE3\x80\x41"},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(normalize_typed_text(item.typed), item.normal) << item.typed;
  }
}

TEST(TypedText, MakesAFullWidthCodeACode) {
  const std::string typed = "\xE3\x80\x80５２０８１４６\xE3\x80\x80";
  const DigitEntry entry =
      parse_digit_entry(trim_white_space(normalize_typed_text(typed)), CLASSIC_SIZE.digits);
  ASSERT_TRUE(std::holds_alternative<Code>(entry));
  EXPECT_EQ(digits_to_string(std::get<Code>(entry)), "5208146");
  // Without it the same text is no code.
  EXPECT_FALSE(std::holds_alternative<Code>(
      parse_digit_entry(trim_white_space(typed), CLASSIC_SIZE.digits)));
}

}  // namespace
}  // namespace safe_puzzle
