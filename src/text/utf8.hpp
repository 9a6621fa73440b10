#pragma once
// UTF-8 decoding and checks, and the White_Space rule by which typed lines and arguments are
// trimmed.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace safe_puzzle {

// Decodes UTF-8 one byte at a time, so that a sequence split between two reads is joined.
struct Utf8Decoder {
  char32_t code_point = 0;
  int continuations_left = 0;
  // The range the next continuation byte must fall in. Narrower than 80..BF only for the
  // second byte after E0, ED, F0 and F4: that rules out overlong forms, surrogates and code
  // points above U+10FFFF.
  unsigned char low = 0x80U;
  unsigned char high = 0xBFU;
};

enum class Utf8Step { Incomplete, Complete, Invalid };

// Takes one more byte. After Complete, `decoder.code_point` holds the character; after Invalid
// the decoder must not be used again.
inline Utf8Step decode_utf8_byte(Utf8Decoder& decoder, unsigned char byte) noexcept {
  if (decoder.continuations_left == 0) {
    decoder.low = 0x80U;
    decoder.high = 0xBFU;
    if (byte < 0x80U) {
      decoder.code_point = byte;
      return Utf8Step::Complete;
    }
    if (byte >= 0xC2U && byte <= 0xDFU) {
      decoder.continuations_left = 1;
      decoder.code_point = byte & 0x1FU;
    } else if (byte >= 0xE0U && byte <= 0xEFU) {
      decoder.continuations_left = 2;
      decoder.code_point = byte & 0x0FU;
      if (byte == 0xE0U) {
        decoder.low = 0xA0U;
      } else if (byte == 0xEDU) {
        decoder.high = 0x9FU;
      }
    } else if (byte >= 0xF0U && byte <= 0xF4U) {
      decoder.continuations_left = 3;
      decoder.code_point = byte & 0x07U;
      if (byte == 0xF0U) {
        decoder.low = 0x90U;
      } else if (byte == 0xF4U) {
        decoder.high = 0x8FU;
      }
    } else {
      return Utf8Step::Invalid;
    }
    return Utf8Step::Incomplete;
  }
  if (byte < decoder.low || byte > decoder.high) {
    return Utf8Step::Invalid;
  }
  decoder.low = 0x80U;
  decoder.high = 0xBFU;
  decoder.code_point = (decoder.code_point << 6U) | (byte & 0x3FU);
  return --decoder.continuations_left == 0 ? Utf8Step::Complete : Utf8Step::Incomplete;
}

// Well-formed UTF-8: no stray or truncated sequences, overlong forms, surrogates or code
// points above U+10FFFF. NUL is an ordinary character.
bool is_valid_utf8(std::string_view text) noexcept;

// Whether the code point has the Unicode White_Space property.
constexpr bool is_white_space(char32_t code_point) noexcept {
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

// Where a text's leading and trailing White_Space lie, found one character at a time: a line
// that arrives in pieces and an argument held whole are trimmed alike.
class WhiteSpaceTrim {
 public:
  // Takes the next character, `size` bytes long. Returns whether it belongs to the text from its
  // first character that is not white space on.
  constexpr bool take(bool white, std::uint64_t size) noexcept {
    if (!started_) {
      if (white) {
        leading_size_ += size;
        return false;
      }
      started_ = true;
    }
    // Trailing white space is only known as such at the end: it counts as text until a later
    // character that is not white space confirms it, or the text ends.
    text_size_ += size;
    if (!white) {
      trimmed_size_ = text_size_;
    }
    return true;
  }

  // Bytes of white space before the first other character.
  constexpr std::uint64_t leading_size() const noexcept { return leading_size_; }

  // Bytes from that character through the last one that is not white space.
  constexpr std::uint64_t trimmed_size() const noexcept { return trimmed_size_; }

 private:
  bool started_ = false;
  std::uint64_t leading_size_ = 0;
  std::uint64_t text_size_ = 0;  // bytes from the first character that is not white space on
  std::uint64_t trimmed_size_ = 0;
};

// The columns a terminal gives the character: 2 for the East Asian Wide and Fullwidth ranges
// (CJK ideographs and punctuation, kana, Hangul, full-width forms), 1 for the rest.
constexpr int column_width(char32_t code_point) noexcept {
  return (code_point >= 0x1100 && code_point <= 0x115F) ||
                 (code_point >= 0x2E80 && code_point <= 0x303E) ||
                 (code_point >= 0x3041 && code_point <= 0xA4CF) ||
                 (code_point >= 0xAC00 && code_point <= 0xD7A3) ||
                 (code_point >= 0xF900 && code_point <= 0xFAFF) ||
                 (code_point >= 0xFE30 && code_point <= 0xFE4F) ||
                 (code_point >= 0xFF00 && code_point <= 0xFF60) ||
                 (code_point >= 0xFFE0 && code_point <= 0xFFE6) ||
                 (code_point >= 0x20000 && code_point <= 0x3FFFD)
             ? 2
             : 1;
}

// The columns the text takes in a terminal, by column_width; a byte that is not UTF-8 takes one.
int text_columns(std::string_view text) noexcept;

// `text` without its leading and trailing White_Space characters. Bytes that are not UTF-8
// count as text.
std::string_view trim_white_space(std::string_view text) noexcept;

}  // namespace safe_puzzle
