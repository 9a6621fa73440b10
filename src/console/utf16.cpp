#include "console/utf16.hpp"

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

}  // namespace

void decode_utf16(Utf16Decoder& decoder, std::u16string_view units, std::string& text) {
  for (const char16_t unit : units) {
    if (decoder.held != 0) {
      const char32_t high = decoder.held;
      decoder.held = 0;
      if (is_low_surrogate(unit)) {
        append_utf8(text, 0x10000 + ((high - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
        continue;
      }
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
  std::size_t index = 0;
  while (index < text.size()) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    char32_t code_point = lead;
    if (lead >= 0xF0) {
      length = 4;
      code_point = lead & 0x07U;
    } else if (lead >= 0xE0) {
      length = 3;
      code_point = lead & 0x0FU;
    } else if (lead >= 0xC0) {
      length = 2;
      code_point = lead & 0x1FU;
    }
    for (std::size_t offset = 1; offset < length && index + offset < text.size(); ++offset) {
      code_point = (code_point << 6) | (static_cast<unsigned char>(text[index + offset]) & 0x3FU);
    }
    index += length;
    if (code_point >= 0x10000) {
      code_point -= 0x10000;
      result += static_cast<char16_t>(0xD800 + (code_point >> 10));
      result += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    } else {
      result += static_cast<char16_t>(code_point);
    }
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
    decoder.at_line_start = units[size] == u'\n';
  }
  decode_utf16(decoder.text, units.substr(0, size), bytes);
}

void finish_console_input(ConsoleInputDecoder& decoder, std::string& bytes) {
  finish_utf16(decoder.text, bytes);
  decoder.ended = true;
}

}  // namespace safe_puzzle
