#pragma once
// Splits a byte stream read in chunks into lines of any length.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/console.hpp"

namespace safe_puzzle {

struct LineBuffer {
  static constexpr std::size_t CHUNK_SIZE = std::size_t{64} * 1024;

  std::array<char, CHUNK_SIZE> chunk{};
  std::size_t begin = 0;
  std::size_t end = 0;
  bool at_end = false;

  // Hands the next line, its line feed included, to `line` (an InputLine, or a std::string
  // that collects it whole): cleared first, then given the line's bytes in one or more pieces.
  // `read_chunk(buffer, capacity, error)` returns the bytes read, 0 at the end of the stream,
  // or a negative value with `error` set.
  template <class Line, class ReadChunk>
  ReadResult read_line(Line& line, ReadChunk read_chunk) {
    line.clear();
    for (;;) {
      const char* const first = chunk.data() + begin;
      const auto available = end - begin;
      if (const void* found = std::memchr(first, '\n', available)) {
        const auto size = static_cast<std::size_t>(static_cast<const char*>(found) - first) + 1;
        line.append(std::string_view(first, size));
        begin += size;
        return {ReadStatus::Line, {}};
      }
      line.append(std::string_view(first, available));
      begin = end = 0;
      if (at_end) {
        return {line.empty() ? ReadStatus::End : ReadStatus::Line, {}};
      }
      std::string error;
      const auto got = read_chunk(chunk.data(), chunk.size(), error);
      if (got < 0) {
        return {ReadStatus::Failed, std::move(error)};
      }
      if (got == 0) {
        at_end = true;
      }
      end = static_cast<std::size_t>(got);
    }
  }
};

}  // namespace safe_puzzle
