/*
 * Prepares typed digits for the entry rule. normalize_typed_text decodes byte by byte and rewrites
 * certain characters as ASCII; parse_typed_entry checks the encoding, trims and leaves the rest to
 * parse_digit_entry. They are separate steps: parse_typed_entry does not normalize by itself.
 */
#include "text/typed_text.hpp"

#include "text/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr char32_t FULL_WIDTH_ZERO = 0xFF10;
constexpr char32_t FULL_WIDTH_NINE = 0xFF19;
constexpr char32_t FULL_WIDTH_COMMA = 0xFF0C;

}  // namespace

std::string normalize_typed_text(std::string_view text) {
  std::string normal;
  // Each replacement is a single byte, so the result is never longer than the input.
  normal.reserve(text.size());
  Utf8Decoder decoder;
  std::size_t start = 0;  // where the character being decoded begins
  for (std::size_t index = 0; index < text.size(); ++index) {
    const Utf8Step step = decode_utf8_byte(decoder, static_cast<unsigned char>(text[index]));
    if (step == Utf8Step::Incomplete) {
      continue;
    }
    const std::string_view character = text.substr(start, index + 1 - start);
    start = index + 1;
    if (step == Utf8Step::Invalid) {
      normal += character;
      // A decoder may not be used again after Invalid, so the next byte starts with a new one.
      decoder = Utf8Decoder{};
      continue;
    }
    const char32_t point = decoder.code_point;
    if (point >= FULL_WIDTH_ZERO && point <= FULL_WIDTH_NINE) {
      // U+FF15 lies 5 past U+FF10 and becomes '5'.
      normal += static_cast<char>('0' + (point - FULL_WIDTH_ZERO));
    } else if (point == FULL_WIDTH_COMMA) {
      normal += ',';
    } else if (is_white_space(point)) {
      normal += ' ';
    } else {
      normal += character;
    }
  }
  normal += text.substr(start);  // a sequence cut short at the end
  return normal;
}

DigitEntry parse_typed_entry(std::string_view text, int length) {
  if (!is_valid_utf8(text)) {
    return EntryError::NotDigit;
  }
  return parse_digit_entry(trim_white_space(text), length);
}

}  // namespace safe_puzzle
