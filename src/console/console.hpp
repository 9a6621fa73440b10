#pragma once
// The one seam between the program and its streams: where lines come from and where text
// goes. The standard console serves the process's own streams; tests plug in memory.

#include <functional>
#include <string>
#include <string_view>

namespace safe_puzzle {

enum class ReadStatus { Line, End, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Line;
  std::string error;  // what went wrong, when Failed
};

struct Console {
  // Replaces `line` with the next line of input, its line feed included (the last line may
  // lack one). End means no character was left.
  std::function<ReadResult(std::string& line)> read_line;
  // Writes all of `text` and flushes it; returns false with `error` set when that failed.
  std::function<bool(std::string_view text, std::string& error)> write;
  // The failure report's stream; best effort, as there is nowhere left to report to.
  std::function<void(std::string_view text)> report;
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
