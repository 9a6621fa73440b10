#pragma once
// Reading and writing through the console, with the fatal handling of failed streams.

#include <string>
#include <string_view>

#include "console/console.hpp"

namespace safe_puzzle {

// Ends the session with status 101 and the report "<context>: <error>".
[[noreturn]] void fail_session(std::string_view context, std::string_view error);

// Writes `text`, or keeps it to go out later (see Console::write); a failed write ends the
// session (status 101).
void write_text(Console& console, std::string_view text);

// Writes out what the console kept back; a failed write ends the session (status 101).
void flush_output(Console& console);

// Reads one line and returns it without its leading and trailing white space. The end of
// input ends the session (status 0); a failed read or a line that is not valid UTF-8 ends it
// with status 101 and a report that starts with `context`. A line is never held whole: one
// whose trimmed text is longer than InputLine::KEPT_SIZE bytes comes back as its first
// characters, which give the same answer to every question the program asks of a line.
std::string read_line_trimmed(Console& console, std::string_view context);

// Waits for Enter before the menu comes back; what the line holds does not matter.
void pause_for_enter(Console& console);

}  // namespace safe_puzzle
