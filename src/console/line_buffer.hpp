#pragma once
// Splits a byte stream read in chunks into lines of any length.

#include <array>
#include <cstddef>
#include <string>

#include "console/console.hpp"

namespace safe_puzzle {

struct LineBuffer {
  static constexpr std::size_t CHUNK_SIZE = std::size_t{64} * 1024;

  std::array<char, CHUNK_SIZE> chunk{};
  std::size_t begin = 0;
  std::size_t end = 0;
  bool at_end = false;

  // `read_chunk(buffer, capacity, error)` returns the bytes read, 0 at the end of the stream,
  // or a negative value with `error` set.
  template <class ReadChunk>
  ReadResult read_line(std::string& line, ReadChunk read_chunk) {
    line.clear();
    for (;;) {
      const char* const first = chunk.data() + begin;
      const char* const last = chunk.data() + end;
      for (const char* byte = first; byte != last; ++byte) {
        if (*byte == '\n') {
          line.append(first, byte + 1);
          begin += static_cast<std::size_t>(byte + 1 - first);
          return {ReadStatus::Line, {}};
        }
      }
      line.append(first, last);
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
