#pragma once
// The one seam between the program and its streams: where lines come from and where text
// goes. The standard console serves the process's own streams; tests plug in memory.

#include <functional>
#include <string>
#include <string_view>

#include "console/input_line.hpp"

namespace safe_puzzle {

// WriteFailed: the output kept back until this read could not be written out.
enum class ReadStatus { Line, End, Failed, WriteFailed };

struct ReadResult {
  ReadStatus status = ReadStatus::Line;
  std::string error;  // what went wrong, when Failed or WriteFailed
};

struct Console {
  // Hands the next line of input, its line feed included (the last line may lack one), to
  // `line`, cleared first. End means no character was left. Output kept back by `write` goes
  // out before the console waits for input, so every prompt shows before its answer is typed.
  std::function<ReadResult(InputLine& line)> read_line;
  // Writes `text` through its last line end at once; a line not yet ended may be kept to go out
  // with its end (at the latest at the next read that waits, at `flush`, or once much is
  // kept). Returns false with `error` set when a write failed.
  std::function<bool(std::string_view text, std::string& error)> write;
  // Writes out what `write` kept back; returns false with `error` set when that failed. May be
  // left empty by a console whose writes go out at once.
  std::function<bool(std::string& error)> flush;
  // The failure report's stream; best effort, as there is nowhere left to report to.
  std::function<void(std::string_view text)> report;
  // Shows `line` on standard error in place of the one shown before; an empty line clears it.
  // Left empty where a line there would do harm or go unseen: when standard error is not a
  // terminal, or when standard output is one (the output itself shows the progress, and the
  // line would break into it).
  std::function<void(std::string_view line)> progress;
};

// Standard input, output and error of this process.
Console standard_console();

// Thrown to end the session at once: at the end of input (status 0, no report), or after a
// failed read or write (status 101 and a report for standard error).
struct SessionEnd {
  int status = 0;
  std::string report;
};

inline constexpr int FAILURE_STATUS = 101;

}  // namespace safe_puzzle
