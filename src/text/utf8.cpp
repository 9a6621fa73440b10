/*
 * Runs the header's bytewise decoder over whole texts to validate them, measure their columns or
 * trim them. is_valid_utf8 stops at the first invalid byte, while the other two carry on with a
 * fresh decoder. Each also checks after its loop for a sequence that the end of the text cuts
 * short.
 */
#include "text/utf8.hpp"

namespace safe_puzzle {

bool is_valid_utf8(std::string_view text) noexcept {
  Utf8Decoder decoder;
  for (const char byte : text) {
    if (decode_utf8_byte(decoder, static_cast<unsigned char>(byte)) == Utf8Step::Invalid) {
      return false;
    }
  }
  // Continuation bytes still owed mean a truncated last character; an empty text owes none and is
  // valid.
  return decoder.continuations_left == 0;
}

int text_columns(std::string_view text) noexcept {
  int width = 0;
  Utf8Decoder decoder;
  for (const char byte : text) {
    switch (decode_utf8_byte(decoder, static_cast<unsigned char>(byte))) {
      case Utf8Step::Incomplete:
        break;
      case Utf8Step::Complete:
        width += column_width(decoder.code_point);
        break;
      case Utf8Step::Invalid:
        ++width;
        decoder = Utf8Decoder{};
        break;
    }
  }
  return decoder.continuations_left > 0 ? width + 1 : width;
}

std::string_view trim_white_space(std::string_view text) noexcept {
  // For " 52 " this ends with a leading size of 1 and a trimmed size of 2. Text that is all white
  // space leaves the trimmed size at 0, so the result is empty.
  WhiteSpaceTrim trim;
  Utf8Decoder decoder;
  std::size_t character_size = 0;
  for (const char byte : text) {
    ++character_size;
    switch (decode_utf8_byte(decoder, static_cast<unsigned char>(byte))) {
      case Utf8Step::Incomplete:
        // Skips the reset below the switch, so character_size grows until the character is whole:
        // 3 for an ideographic space.
        continue;
      case Utf8Step::Complete:
        trim.take(is_white_space(decoder.code_point), character_size);
        break;
      case Utf8Step::Invalid:
        trim.take(false, character_size);
        decoder = Utf8Decoder{};
        break;
    }
    character_size = 0;
  }
  if (character_size > 0) {
    trim.take(false, character_size);  // a sequence cut short at the end
  }
  // Both sizes are at most text.size(), so they fit a size_t.
  return text.substr(static_cast<std::size_t>(trim.leading_size()),
                     static_cast<std::size_t>(trim.trimmed_size()));
}

}  // namespace safe_puzzle
