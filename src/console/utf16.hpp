#pragma once
// Conversions between the Windows console's UTF-16 and the program's UTF-8, and the decoding of
// console input. Platform independent, so they are tested everywhere.

#include <string>
#include <string_view>

namespace safe_puzzle {

// Decodes UTF-16 in pieces: a high surrogate that ends one piece waits for its pair in the next.
struct Utf16Decoder {
  char16_t held = 0;
};

// Appends the UTF-8 form of `units` to `text`. An unpaired surrogate becomes its three-byte
// form, which is not valid UTF-8, so the reader rejects the line as it rejects any other
// malformed input.
void decode_utf16(Utf16Decoder& decoder, std::u16string_view units, std::string& text);

// Appends a high surrogate still held, unpaired, at the end of the input.
void finish_utf16(Utf16Decoder& decoder, std::string& text);

// UTF-16 to UTF-8, unpaired surrogates as above.
std::string utf16_to_utf8(std::u16string_view text);

// UTF-8 to UTF-16; each malformed sequence becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view text);

// The console's end-of-input key (Ctrl+Z) arrives as this character at the start of a line.
inline constexpr char16_t CONSOLE_END_OF_INPUT = u'\x1A';

// Console input as the UTF-8 bytes that lines are split from, converted read by read, so a line
// of any length passes through in pieces.
struct ConsoleInputDecoder {
  Utf16Decoder text;
  bool at_line_start = true;
  bool ended = false;  // a line started with Ctrl+Z: that is the end of input
};

// Appends the UTF-8 form of `units`, as one console read gave them, to `bytes`, up to a Ctrl+Z
// that starts a line; that and all that follows it are dropped.
void decode_console_input(ConsoleInputDecoder& decoder, std::u16string_view units,
                          std::string& bytes);

// The console gave nothing more: appends what is held and marks the input ended.
void finish_console_input(ConsoleInputDecoder& decoder, std::string& bytes);

}  // namespace safe_puzzle
