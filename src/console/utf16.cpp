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

std::string utf16_to_utf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size() * 3);
  for (std::size_t index = 0; index < text.size(); ++index) {
    char32_t unit = text[index];
    if (is_high_surrogate(unit) && index + 1 < text.size() && is_low_surrogate(text[index + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (char32_t{text[index + 1]} - 0xDC00);
      ++index;
    }
    append_utf8(result, unit);
  }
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

ConsoleLine take_console_line(std::u16string& pending, bool at_end, std::string& line) {
  std::size_t end = pending.find(u'\n');
  if (end == std::u16string::npos) {
    if (!at_end) {
      return ConsoleLine::NeedMore;
    }
    if (pending.empty()) {
      return ConsoleLine::End;
    }
    end = pending.size() - 1;
  }
  if (pending.front() == CONSOLE_END_OF_INPUT) {
    pending.clear();
    return ConsoleLine::End;
  }
  line = utf16_to_utf8(std::u16string_view(pending).substr(0, end + 1));
  pending.erase(0, end + 1);
  return ConsoleLine::Line;
}

}  // namespace safe_puzzle
