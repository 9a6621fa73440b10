#include "console/stream_console.hpp"

#include <memory>
#include <utility>

#include "console/line_buffer.hpp"

namespace safe_puzzle {

namespace {

struct StreamState {
  ByteStreams streams;
  LineBuffer input;
  std::string pending;  // output not written yet
};

bool write_pending(StreamState& state, std::string& error) {
  if (state.pending.empty()) {
    return true;
  }
  const bool written = state.streams.write(state.pending, error);
  // Output that failed is not tried again: the failure ends the session.
  state.pending.clear();
  return written;
}

ReadResult read_line(StreamState& state, InputLine& line) {
  bool write_failed = false;
  ReadResult result =
      state.input.read_line(line, [&](char* buffer, std::size_t capacity, std::string& error) {
        if (!write_pending(state, error)) {
          write_failed = true;
          return std::ptrdiff_t{-1};
        }
        return state.streams.read(buffer, capacity, error);
      });
  if (write_failed) {
    result.status = ReadStatus::WriteFailed;
  }
  return result;
}

}  // namespace

Console stream_console(ByteStreams streams) {
  auto state = std::make_shared<StreamState>();
  state->streams = std::move(streams);
  state->pending.reserve(OUTPUT_GATHER_SIZE);

  Console console;
  console.read_line = [state](InputLine& line) { return read_line(*state, line); };
  console.write = [state](std::string_view text, std::string& error) {
    state->pending += text;
    return state->pending.size() < OUTPUT_GATHER_SIZE || write_pending(*state, error);
  };
  console.flush = [state](std::string& error) { return write_pending(*state, error); };
  console.report = [state](std::string_view text) { state->streams.report(text); };
  return console;
}

}  // namespace safe_puzzle
