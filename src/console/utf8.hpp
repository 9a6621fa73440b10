#pragma once
// UTF-8 checks and white space trimming for input lines.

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
bool is_white_space(char32_t code_point) noexcept;

// `text` (valid UTF-8) without its leading and trailing White_Space characters.
std::string_view trim_white_space(std::string_view text) noexcept;

}  // namespace safe_puzzle
