// The standard console on Windows. A handle that is a console is read with ReadConsoleW and
// written with WriteConsoleW, converting to and from UTF-8, so Chinese shows and can be typed
// whatever the console's code page. Pipes and files carry the same UTF-8 bytes as elsewhere,
// with no line-end translation.
#include <windows.h>

#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/line_buffer.hpp"
#include "console/utf16.hpp"

namespace safe_puzzle {

namespace {

std::string describe_error(DWORD error) {
  char* message = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
      reinterpret_cast<char*>(&message), 0, nullptr);
  std::string text = length > 0 ? std::string(message, length) : std::string("Windows error");
  LocalFree(message);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text + " (os error " + std::to_string(error) + ")";
}

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool write_console(HANDLE handle, std::string_view text, std::string& error) {
  const std::u16string wide = utf8_to_utf16(text);
  std::size_t done = 0;
  while (done < wide.size()) {
    // Moderate pieces: old consoles refuse very large writes. Never split a surrogate pair.
    std::size_t piece = std::min<std::size_t>(wide.size() - done, 4096);
    if (done + piece < wide.size() && wide[done + piece - 1] >= 0xD800 &&
        wide[done + piece - 1] <= 0xDBFF) {
      --piece;
    }
    DWORD written = 0;
    if (!WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(piece), &written, nullptr)) {
      error = describe_error(GetLastError());
      return false;
    }
    done += written;
  }
  return true;
}

bool write_file(HANDLE handle, std::string_view text, std::string& error) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1U << 20));
    if (!WriteFile(handle, text.data(), piece, &written, nullptr)) {
      error = describe_error(GetLastError());
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

bool write_handle(HANDLE handle, std::string_view text, std::string& error) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    error = describe_error(ERROR_INVALID_HANDLE);
    return false;
  }
  return is_console(handle) ? write_console(handle, text, error) : write_file(handle, text, error);
}

struct ConsoleInput {
  HANDLE handle;
  std::u16string pending;
  bool at_end = false;
};

ReadResult read_console_line(ConsoleInput& input, std::string& line) {
  line.clear();
  for (;;) {
    switch (take_console_line(input.pending, input.at_end, line)) {
      case ConsoleLine::Line:
        return {ReadStatus::Line, {}};
      case ConsoleLine::End:
        return {ReadStatus::End, {}};
      case ConsoleLine::NeedMore:
        break;
    }
    char16_t buffer[1024];
    DWORD read = 0;
    if (!ReadConsoleW(input.handle, buffer, static_cast<DWORD>(std::size(buffer)), &read,
                      nullptr)) {
      return {ReadStatus::Failed, describe_error(GetLastError())};
    }
    if (read == 0) {
      input.at_end = true;
    }
    input.pending.append(buffer, read);
  }
}

ReadResult read_file_line(HANDLE handle, LineBuffer& buffer, std::string& line) {
  return buffer.read_line(line, [handle](char* chunk, std::size_t size, std::string& error) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
      return std::ptrdiff_t{0};  // no standard input at all: nothing to read
    }
    DWORD read = 0;
    if (!ReadFile(handle, chunk, static_cast<DWORD>(size), &read, nullptr)) {
      const DWORD code = GetLastError();
      if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
        return std::ptrdiff_t{0};  // the writer closed its end: the end of input
      }
      error = describe_error(code);
      return std::ptrdiff_t{-1};
    }
    return static_cast<std::ptrdiff_t>(read);
  });
}

}  // namespace

Console standard_console() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);

  Console console;
  if (is_console(input)) {
    auto state = std::make_shared<ConsoleInput>(ConsoleInput{input, {}, false});
    console.read_line = [state](std::string& line) { return read_console_line(*state, line); };
  } else {
    auto buffer = std::make_shared<LineBuffer>();
    console.read_line = [input, buffer](std::string& line) {
      return read_file_line(input, *buffer, line);
    };
  }
  console.write = [output](std::string_view text, std::string& error) {
    return write_handle(output, text, error);
  };
  console.report = [errors](std::string_view text) {
    std::string ignored;
    write_handle(errors, text, ignored);
  };
  return console;
}

}  // namespace safe_puzzle
