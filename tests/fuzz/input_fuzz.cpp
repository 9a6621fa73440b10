// Fuzz target for the input path: UTF-8 validation, trimming, the line taken in as it is read,
// the quit word and the seven-digit entry, each checked against its rule written out plainly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/input.hpp"
#include "console/input_line.hpp"
#include "console/utf16.hpp"
#include "input_line_probe.hpp"
#include "text/entry.hpp"
#include "text/utf8.hpp"

namespace {

using namespace safe_puzzle;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The code point at `index` of valid UTF-8 text and its length in bytes.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t code_point = length == 1 ? lead : lead & (0x7FU >> length);
  for (std::size_t offset = 1; offset < length; ++offset) {
    code_point = (code_point << 6) | (static_cast<unsigned char>(text[index + offset]) & 0x3FU);
  }
  return {code_point, length};
}

// Well-formed UTF-8, decoded the long way: each sequence has its length's continuation bytes
// and encodes a code point that needs that length, is no surrogate and is at most U+10FFFF.
bool reference_valid_utf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 0;
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0U) == 0xC0U) {
      length = 2;
    } else if ((lead & 0xF0U) == 0xE0U) {
      length = 3;
    } else if ((lead & 0xF8U) == 0xF0U) {
      length = 4;
    } else {
      return false;
    }
    if (index + length > text.size()) {
      return false;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
      if ((static_cast<unsigned char>(text[index + offset]) & 0xC0U) != 0x80U) {
        return false;
      }
    }
    const char32_t code_point = decode(text, index).first;
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code_point < smallest[length] || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
      return false;
    }
    index += length;
  }
  return true;
}

void check_trimming(std::string_view text) {
  const std::string_view trimmed = trim_white_space(text);
  // A piece of the text, with only white space cut off around it.
  require(trimmed.data() >= text.data() &&
          trimmed.data() + trimmed.size() <= text.data() + text.size());
  for (std::size_t index = 0; text.data() + index < trimmed.data();) {
    const auto [code_point, length] = decode(text, index);
    require(is_white_space(code_point));
    index += length;
  }
  const std::size_t tail = static_cast<std::size_t>(trimmed.data() - text.data()) + trimmed.size();
  for (std::size_t index = tail; index < text.size();) {
    const auto [code_point, length] = decode(text, index);
    require(is_white_space(code_point));
    index += length;
  }
  // Never starting or ending with white space.
  if (!trimmed.empty()) {
    require(!is_white_space(decode(trimmed, 0).first));
    std::size_t last = trimmed.size() - 1;
    while ((static_cast<unsigned char>(trimmed[last]) & 0xC0U) == 0x80U) {
      --last;
    }
    require(!is_white_space(decode(trimmed, last).first));
  }
}

void check_entry(std::string_view trimmed) {
  require(is_quit_word(trimmed) == (trimmed == "q" || trimmed == "Q"));
  const DigitEntry entry = parse_digit_entry(trimmed, CLASSIC_SIZE.digits);
  if (trimmed.size() != 7) {
    if (is_quit_word(trimmed)) {
      require(std::holds_alternative<QuitEntry>(entry));
    } else {
      require(std::get<EntryError>(entry) == EntryError::WrongLength);
    }
    return;
  }
  // Seven bytes: the first character that is no digit, or repeats one, decides.
  unsigned seen = 0;
  for (std::size_t index = 0; index < 7; ++index) {
    const char character = trimmed[index];
    if (character < '0' || character > '9') {
      require(std::get<EntryError>(entry) == EntryError::NotDigit);
      return;
    }
    const unsigned bit = 1U << (character - '0');
    if ((seen & bit) != 0) {
      require(std::get<EntryError>(entry) == EntryError::RepeatedDigit);
      return;
    }
    seen |= bit;
  }
  const Code& code = std::get<Code>(entry);
  for (std::size_t index = 0; index < 7; ++index) {
    require(code[index] == trimmed[index] - '0');
  }
}

// The line taken in two reads, cut where its first byte says, agrees with the whole-text rules:
// the same validity and trimmed length, and the trimmed text itself or, past the kept size, a
// prefix of it that is neither one nor seven bytes long.
void check_input_line(std::string_view text, bool valid) {
  const std::size_t cut =
      text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);
  InputLine line;
  line.append(text.substr(0, cut));
  line.append(text.substr(cut));
  require(line.is_valid_utf8() == valid);
  if (valid) {
    const std::string_view trimmed = trim_white_space(text);
    const std::string kept = line.trimmed_text();
    require(InputLineProbe::trimmed_size(line) == trimmed.size());
    require(trimmed.substr(0, kept.size()) == kept);
    require(kept.size() == trimmed.size() || kept.size() >= InputLine::KEPT_SIZE - 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool valid = is_valid_utf8(text);
  require(valid == reference_valid_utf8(text));
  check_input_line(text, valid);
  if (valid) {
    require(utf16_to_utf8(utf8_to_utf16(text)) == text);
    check_trimming(text);
    check_entry(trim_white_space(text));
  }
  return 0;
}
