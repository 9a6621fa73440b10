/*
 * Validates UTF-8 through the byte-wise decoder and trims white space from both ends of a string.
 * Trimming relies on decode_at, which checks nothing and reads as many bytes as the lead byte
 * announces, so text must be known to be valid before it is trimmed.
 */
#include "console/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr bool is_continuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

// The code point starting at `text[index]` and its length, in valid UTF-8.
struct Decoded {
  char32_t code_point;
  std::size_t length;
};

Decoded decode_at(std::string_view text, std::size_t index) noexcept {
  const auto lead = static_cast<unsigned char>(text[index]);
  std::size_t length = 1;
  char32_t code_point = lead;
  if (lead >= 0xF0U) {
    length = 4;
    code_point = lead & 0x07U;
  } else if (lead >= 0xE0U) {
    length = 3;
    code_point = lead & 0x0FU;
  } else if (lead >= 0xC0U) {
    length = 2;
    code_point = lead & 0x1FU;
  }
  // Each continuation byte adds its low six bits: E3 80 80 starts as 3, becomes 0xC0 and then
  // 0x3000, which is_white_space accepts.
  for (std::size_t offset = 1; offset < length; ++offset) {
    code_point = (code_point << 6U) | (static_cast<unsigned char>(text[index + offset]) & 0x3FU);
  }
  return {code_point, length};
}

}  // namespace

bool is_valid_utf8(std::string_view text) noexcept {
  Utf8Decoder decoder;
  for (const char byte : text) {
    if (decode_utf8_byte(decoder, static_cast<unsigned char>(byte)) == Utf8Step::Invalid) {
      return false;
    }
  }
  // A sequence cut off by the end of the text makes no byte invalid, so it shows only as
  // continuations still due.
  return decoder.continuations_left == 0;
}

bool is_white_space(char32_t code_point) noexcept {
  switch (code_point) {
    // clang-format off
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    // clang-format on
    default:
      return false;
  }
}

std::string_view trim_white_space(std::string_view text) noexcept {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const Decoded decoded = decode_at(text, begin);
    if (!is_white_space(decoded.code_point)) {
      break;
    }
    begin += decoded.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;
    // Steps back from the last byte to the lead byte of its character, since decode_at has to
    // start there; begin bounds the search.
    while (start > begin && is_continuation(static_cast<unsigned char>(text[start]))) {
      --start;
    }
    if (!is_white_space(decode_at(text, start).code_point)) {
      break;
    }
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace safe_puzzle
