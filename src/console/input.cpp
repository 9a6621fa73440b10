#include "console/input.hpp"

#include <new>

#include "console/utf8.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view PAUSE_PROMPT = "\n按下 Enter 鍵返回選單...\n";
constexpr std::string_view PAUSE_READ_CONTEXT = "讀取失敗";
constexpr std::string_view WRITE_FAILURE_CONTEXT = "寫入標準輸出 (stdout) 失敗";
constexpr std::string_view INVALID_UTF8 = "input is not valid UTF-8";
constexpr std::string_view OUT_OF_MEMORY = "line too long for the available memory";

[[noreturn]] void fail(std::string_view context, std::string_view error) {
  std::string report{context};
  report += ": ";
  report += error;
  report += '\n';
  throw SessionEnd{FAILURE_STATUS, std::move(report)};
}

}  // namespace

void write_text(Console& console, std::string_view text) {
  std::string error;
  if (!console.write(text, error)) {
    fail(WRITE_FAILURE_CONTEXT, error);
  }
}

std::string read_line_trimmed(Console& console, std::string_view context) {
  std::string line;
  ReadResult result;
  try {
    result = console.read_line(line);
  } catch (const std::bad_alloc&) {
    // A line too long for the memory there is: the read fails like any other.
    fail(context, OUT_OF_MEMORY);
  }
  switch (result.status) {
    case ReadStatus::End:
      throw SessionEnd{0, {}};
    case ReadStatus::Failed:
      fail(context, result.error);
    case ReadStatus::Line:
      break;
  }
  if (!is_valid_utf8(line)) {
    fail(context, INVALID_UTF8);
  }
  return std::string{trim_white_space(line)};
}

bool is_quit_word(std::string_view trimmed) noexcept { return trimmed == "q" || trimmed == "Q"; }

void pause_for_enter(Console& console) {
  write_text(console, PAUSE_PROMPT);
  read_line_trimmed(console, PAUSE_READ_CONTEXT);
}

}  // namespace safe_puzzle
