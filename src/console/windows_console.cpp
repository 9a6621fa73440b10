// The standard console on Windows. A handle that is a console is read with ReadConsoleW and
// written with WriteConsoleW, converting to and from UTF-8, so Chinese shows and can be typed
// whatever the console's code page. Pipes and files carry the same UTF-8 bytes as elsewhere,
// with no line-end translation. Output is line buffered as on every platform: anything still
// pending goes out before ReadConsoleW or ReadFile is called.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "console/console.hpp"
#include "console/stream_console.hpp"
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

// Console input is read as UTF-16 and handed on as UTF-8 bytes.
struct ConsoleInput {
  HANDLE handle;
  ConsoleInputDecoder decoder;
  std::string bytes;
};

std::ptrdiff_t read_console(ConsoleInput& input, char* buffer, std::size_t capacity,
                            std::string& error) {
  // A unit gives at most three bytes, and a held high surrogate one more with its pair.
  char16_t units[1024];
  const auto wanted = static_cast<DWORD>(std::min(std::size(units), (capacity - 1) / 3));
  for (;;) {
    if (input.decoder.ended) {
      return 0;
    }
    DWORD read = 0;
    if (!ReadConsoleW(input.handle, units, wanted, &read, nullptr)) {
      error = describe_error(GetLastError());
      return -1;
    }
    input.bytes.clear();
    if (read == 0) {
      finish_console_input(input.decoder, input.bytes);
    } else {
      decode_console_input(input.decoder, std::u16string_view(units, read), input.bytes);
    }
    // Nothing to hand on yet when the read held only the first half of a surrogate pair.
    if (!input.bytes.empty()) {
      input.bytes.copy(buffer, input.bytes.size());
      return static_cast<std::ptrdiff_t>(input.bytes.size());
    }
  }
}

std::ptrdiff_t read_file(HANDLE handle, char* buffer, std::size_t capacity, std::string& error) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return 0;  // no standard input at all: nothing to read
  }
  DWORD read = 0;
  if (!ReadFile(handle, buffer, static_cast<DWORD>(capacity), &read, nullptr)) {
    const DWORD code = GetLastError();
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
      return 0;  // the writer closed its end: the end of input
    }
    error = describe_error(code);
    return -1;
  }
  return static_cast<std::ptrdiff_t>(read);
}

}  // namespace

Console standard_console() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);

  ByteStreams streams;
  if (is_console(input)) {
    auto state = std::make_shared<ConsoleInput>(ConsoleInput{input, {}, {}});
    streams.read = [state](char* buffer, std::size_t capacity, std::string& error) {
      return read_console(*state, buffer, capacity, error);
    };
  } else {
    streams.read = [input](char* buffer, std::size_t capacity, std::string& error) {
      return read_file(input, buffer, capacity, error);
    };
  }
  streams.write = [output](std::string_view text, std::string& error) {
    return write_handle(output, text, error);
  };
  streams.report = [errors](std::string_view text) {
    std::string ignored;
    write_handle(errors, text, ignored);
  };
  if (is_console(errors) && !is_console(output)) {
    streams.progress = streams.report;
  }
  return stream_console(std::move(streams));
}

}  // namespace safe_puzzle
