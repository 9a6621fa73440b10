#pragma once
// Reading and writing through the console, with the fatal handling of failed streams.

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace safe_puzzle {

// Writes `text`; a failed write ends the session (status 101).
void write_text(Console& console, std::string_view text);

// Reads one line and returns it without its leading and trailing white space. The end of
// input ends the session (status 0); a failed read or a line that is not valid UTF-8 ends it
// with status 101 and a report that starts with `context`.
std::string read_line_trimmed(Console& console, std::string_view context);

// "q" or "Q" and nothing else.
bool is_quit_word(std::string_view trimmed) noexcept;

// Waits for Enter before the menu comes back; what the line holds does not matter.
void pause_for_enter(Console& console);

}  // namespace safe_puzzle
