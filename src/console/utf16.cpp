/*
 * Converts between UTF-16 and UTF-8 in both directions. Towards UTF-8, decode_utf16 keeps a
 * trailing high surrogate in the decoder between calls, so finish_utf16 must follow the last piece
 * or that unit is lost. Console input adds a layer that cuts the units at the end-of-input
 * character before handing them to the same decoder. Towards UTF-16, a whole string is converted
 * in one call, with malformed bytes replaced as they are met.
 */
#include "console/utf16.hpp"

#include "text/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr bool is_high_surrogate(char32_t unit) noexcept {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append_utf8(std::string& text, char32_t code_point) {
  auto byte = [](char32_t value) { return static_cast<char>(value); };
  if (code_point < 0x80) {
    text += byte(code_point);
  } else if (code_point < 0x800) {
    text += byte(0xC0 | (code_point >> 6));
    text += byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += byte(0xE0 | (code_point >> 12));
    text += byte(0x80 | ((code_point >> 6) & 0x3F));
    text += byte(0x80 | (code_point & 0x3F));
  } else {
    text += byte(0xF0 | (code_point >> 18));
    text += byte(0x80 | ((code_point >> 12) & 0x3F));
    text += byte(0x80 | ((code_point >> 6) & 0x3F));
    text += byte(0x80 | (code_point & 0x3F));
  }
}

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

void append_utf16(std::u16string& text, char32_t code_point) {
  if (code_point >= 0x10000) {
    code_point -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code_point >> 10U));
    text += static_cast<char16_t>(0xDC00 + (code_point & 0x3FFU));
  } else {
    text += static_cast<char16_t>(code_point);
  }
}

}  // namespace

void decode_utf16(Utf16Decoder& decoder, std::u16string_view units, std::string& text) {
  for (const char16_t unit : units) {
    if (decoder.held != 0) {
      const char32_t high = decoder.held;
      decoder.held = 0;
      if (is_low_surrogate(unit)) {
        // Each surrogate carries ten bits of the value above 0x10000: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = U+1F600, four bytes in UTF-8.
        append_utf8(text, 0x10000 + ((high - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
        continue;
      }
      // The held unit stays unpaired, yet the current one is still handled below, as it may itself
      // be a high surrogate that starts a pair.
      append_utf8(text, high);
    }
    if (is_high_surrogate(unit)) {
      decoder.held = unit;
    } else {
      append_utf8(text, unit);
    }
  }
}

void finish_utf16(Utf16Decoder& decoder, std::string& text) {
  if (decoder.held != 0) {
    append_utf8(text, decoder.held);
    decoder.held = 0;
  }
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size() * 3);
  Utf16Decoder decoder;
  decode_utf16(decoder, text, result);
  finish_utf16(decoder, result);
  return result;
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  Utf8Decoder decoder;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const bool in_sequence = decoder.continuations_left != 0;
    switch (decode_utf8_byte(decoder, static_cast<unsigned char>(text[index]))) {
      case Utf8Step::Incomplete:
        break;
      case Utf8Step::Complete:
        append_utf16(result, decoder.code_point);
        break;
      case Utf8Step::Invalid:
        append_utf16(result, REPLACEMENT_CHARACTER);
        decoder = Utf8Decoder{};
        // Only a byte that broke into a sequence is looked at again: E4 41 gives U+FFFD and then
        // A. Stepping back for a byte that is invalid on its own would loop forever.
        if (in_sequence) {
          --index;  // the byte that cut the sequence short may start the next character
        }
        break;
    }
  }
  if (decoder.continuations_left != 0) {
    append_utf16(result, REPLACEMENT_CHARACTER);
  }
  return result;
}

void decode_console_input(ConsoleInputDecoder& decoder, std::u16string_view units,
                          std::string& bytes) {
  if (decoder.ended) {
    return;
  }
  std::size_t size = 0;
  for (; size < units.size(); ++size) {
    if (decoder.at_line_start && units[size] == CONSOLE_END_OF_INPUT) {
      decoder.ended = true;
      break;
    }
    // Kept across calls, so the end character is also recognized as the first unit of a later
    // read; elsewhere in a line it passes through as ordinary text.
    decoder.at_line_start = units[size] == u'\n';
  }
  decode_utf16(decoder.text, units.substr(0, size), bytes);
}

void finish_console_input(ConsoleInputDecoder& decoder, std::string& bytes) {
  finish_utf16(decoder.text, bytes);
  decoder.ended = true;
}

}  // namespace safe_puzzle
