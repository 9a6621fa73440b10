/*
 * Wraps the console's callbacks so that callers get either a result or a thrown `SessionEnd`.
 * Failed reads, writes and flushes meet in `fail_session`, which builds the report; the end of
 * input throws with status 0 and no report.
 */
#include "console/input.hpp"

#include <utility>

namespace safe_puzzle {

namespace {

constexpr std::string_view PAUSE_PROMPT = "\n按下 Enter 鍵返回選單...\n";
constexpr std::string_view PAUSE_READ_CONTEXT = "讀取失敗";
constexpr std::string_view WRITE_FAILURE_CONTEXT = "寫入標準輸出 (stdout) 失敗";
constexpr std::string_view INVALID_UTF8 = "input is not valid UTF-8";

}  // namespace

void fail_session(std::string_view context, std::string_view error) {
  std::string report{context};
  report += ": ";
  report += error;
  report += '\n';
  throw SessionEnd{FAILURE_STATUS, std::move(report)};
}

void write_text(Console& console, std::string_view text) {
  std::string error;
  if (!console.write(text, error)) {
    fail_session(WRITE_FAILURE_CONTEXT, error);
  }
}

void flush_output(Console& console) {
  std::string error;
  // A console made without a flush writes everything at once: nothing is kept back.
  if (console.flush && !console.flush(error)) {
    fail_session(WRITE_FAILURE_CONTEXT, error);
  }
}

std::string read_line_trimmed(Console& console, std::string_view context) {
  InputLine line;
  const ReadResult result = console.read_line(line);
  switch (result.status) {
    case ReadStatus::End:
      throw SessionEnd{0, {}};
    // `fail_session` always throws, so neither failure case falls through to the next.
    case ReadStatus::Failed:
      fail_session(context, result.error);
    // A read may first send out kept-back output; that failure is reported as a write, not under
    // the caller's context.
    case ReadStatus::WriteFailed:
      fail_session(WRITE_FAILURE_CONTEXT, result.error);
    case ReadStatus::Line:
      break;
  }
  if (!line.is_valid_utf8()) {
    fail_session(context, INVALID_UTF8);
  }
  return line.trimmed_text();
}

void pause_for_enter(Console& console) {
  write_text(console, PAUSE_PROMPT);
  // The text is dropped, but the end of input or invalid UTF-8 still ends the session here.
  read_line_trimmed(console, PAUSE_READ_CONTEXT);
}

}  // namespace safe_puzzle
