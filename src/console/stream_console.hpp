#pragma once
// A console over plain byte streams, as the standard consoles have them. Output is gathered and
// written when the program is about to wait for input, when much has gathered, and at a flush:
// a session fed from a pipe or a file writes about once per chunk of input, while a user at a
// terminal still sees every prompt before typing.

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
};

// Gathered output goes out by itself once it is this large, so that a long run of output with
// no read in between reaches its reader, and finds a vanished one, in good time.
inline constexpr std::size_t OUTPUT_GATHER_SIZE = std::size_t{64} * 1024;

Console stream_console(ByteStreams streams);

}  // namespace safe_puzzle
