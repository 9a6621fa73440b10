#pragma once
// Conversions between the Windows console's UTF-16 and the program's UTF-8, and the line
// assembly of console input. Platform independent, so they are tested everywhere.

#include <string>
#include <string_view>

namespace safe_puzzle {

// UTF-16 to UTF-8. An unpaired surrogate is kept as its three-byte form, which is not valid
// UTF-8, so the reader rejects the line as it rejects any other malformed input.
std::string utf16_to_utf8(std::u16string_view text);

// Valid UTF-8 to UTF-16.
std::u16string utf8_to_utf16(std::string_view text);

// The console's end-of-input key (Ctrl+Z) arrives as this character at the start of a line.
inline constexpr char16_t CONSOLE_END_OF_INPUT = u'\x1A';

enum class ConsoleLine { NeedMore, Line, End };

// Takes the first complete line (through its line feed) out of `pending`, the console input
// read so far, and converts it to UTF-8 into `line`. A line that starts with Ctrl+Z is the end
// of input. Nothing is converted before its line is complete, so a surrogate pair split
// between two reads is joined. With `at_end` (the console gave nothing more), what is left
// counts as a last line.
ConsoleLine take_console_line(std::u16string& pending, bool at_end, std::string& line);

}  // namespace safe_puzzle
