#pragma once
// A console over plain byte streams, as the standard consoles have them. Output is line
// buffered: whatever ends a line goes out at once, so every message (each ends its line) is
// written as the program writes it and a prompt is out before the program waits; a line not yet
// ended goes out with its end, before a read, at a flush, or once it is large.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace safe_puzzle {

struct ByteStreams {
  // Reads at most `capacity` bytes of input into `buffer`: returns how many, 0 at the end of
  // input, or a negative value with `error` set.
  std::function<std::ptrdiff_t(char* buffer, std::size_t capacity, std::string& error)> read;
  // Writes all of `text` to the output; returns false with `error` set when that failed.
  std::function<bool(std::string_view text, std::string& error)> write;
  // The failure report's stream, best effort.
  std::function<void(std::string_view text)> report;
  // Writes to the report's stream when it can show a progress line (see Console::progress);
  // left empty when it cannot.
  std::function<void(std::string_view text)> progress;
};

// An unended line goes out by itself once it is this large.
inline constexpr std::size_t OUTPUT_GATHER_SIZE = std::size_t{64} * 1024;

Console stream_console(ByteStreams streams);

}  // namespace safe_puzzle
