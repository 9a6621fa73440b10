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

// Writes the first `size` bytes of what is pending.
bool write_pending(StreamState& state, std::size_t size, std::string& error) {
  if (size == 0) {
    return true;
  }
  const bool written = state.streams.write(std::string_view{state.pending}.substr(0, size), error);
  // Output that failed is not tried again: the failure ends the session.
  state.pending.erase(0, written ? size : state.pending.size());
  return written;
}

bool write_pending(StreamState& state, std::string& error) {
  return write_pending(state, state.pending.size(), error);
}

// Line buffering: through the last line end, or all of it once it is large.
bool write_ended_lines(StreamState& state, std::string& error) {
  if (state.pending.size() >= OUTPUT_GATHER_SIZE) {
    return write_pending(state, error);
  }
  const std::size_t last_line_end = state.pending.rfind('\n');
  return last_line_end == std::string::npos || write_pending(state, last_line_end + 1, error);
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

// The columns a terminal gives `text`: one for each ASCII character, two for any other, as the
// program's own texts are ASCII and Chinese ("已完成 3/40" takes 6 + 6 = 12 columns).
std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    if ((byte & CONTINUATION_MASK) != CONTINUATION) {
      width += byte < CONTINUATION ? 1 : 2;
    }
  }
  return width;
}

}  // namespace

Console stream_console(ByteStreams streams) {
  auto state = std::make_shared<StreamState>();
  state->streams = std::move(streams);

  Console console;
  console.read_line = [state](InputLine& line) { return read_line(*state, line); };
  console.write = [state](std::string_view text, std::string& error) {
    state->pending += text;
    return write_ended_lines(*state, error);
  };
  console.flush = [state](std::string& error) { return write_pending(*state, error); };
  console.report = [state](std::string_view text) { state->streams.report(text); };
  if (state->streams.progress) {
    console.progress = [state, shown_width = std::size_t{0}](std::string_view line) mutable {
      // Back to the line's start, the new line, then blanks over what is left of the old one.
      const std::size_t width = display_width(line);
      std::string text(1, '\r');
      text += line;
      if (shown_width > width) {
        text.append(shown_width - width, ' ');
        text += '\r';
        text += line;
      }
      state->streams.progress(text);
      shown_width = width;
    };
  }
  return console;
}

}  // namespace safe_puzzle
