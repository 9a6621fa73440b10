#pragma once
// A console over strings in memory, to drive the program in tests without a process around it.

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "console/console.hpp"

namespace safe_puzzle {

struct MemoryStreams {
  std::string input;
  std::size_t input_position = 0;
  // Reads fail once this many lines have been read; writes fail once the output would grow
  // past `output_capacity` bytes.
  std::size_t lines_before_read_error = std::numeric_limits<std::size_t>::max();
  std::size_t output_capacity = std::numeric_limits<std::size_t>::max();
  std::string output;
  std::string errors;
};

// The streams are shared with the console, so the caller can read what was written.
Console memory_console(const std::shared_ptr<MemoryStreams>& streams);

}  // namespace safe_puzzle
