// The standard console on POSIX systems: plain bytes on file descriptors 0, 1 and 2.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "console/console.hpp"
#include "console/posix_terminal.hpp"
#include "console/stream_console.hpp"

namespace safe_puzzle {

namespace {

std::string describe_errno(int error) { return std::strerror(error); }

bool write_all(int descriptor, std::string_view text, std::string& error) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = describe_errno(errno);
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Console standard_console() {
  // A reader that went away, or a file grown to its size limit (ulimit -f), must show up as a
  // failed write (EPIPE, EFBIG), not kill the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  // Made at the first read, so that a session that never reads (most of the command line)
  // leaves the terminal alone; held by the reader, so the terminal gets its setting back when
  // the console ends.
  auto erase = std::make_shared<std::optional<WholeCharacterErase>>();
  ByteStreams streams;
  streams.read = [erase](char* buffer, std::size_t capacity, std::string& error) {
    if (!erase->has_value()) {
      erase->emplace();
    }
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer, capacity);
      if (got >= 0) {
        return static_cast<std::ptrdiff_t>(got);
      }
      if (errno != EINTR) {
        error = describe_errno(errno);
        return std::ptrdiff_t{-1};
      }
    }
  };
  streams.write = [](std::string_view text, std::string& error) {
    return write_all(STDOUT_FILENO, text, error);
  };
  streams.report = [](std::string_view text) {
    std::string ignored;
    write_all(STDERR_FILENO, text, ignored);
  };
  if (::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1) {
    streams.progress = streams.report;
  }
  return stream_console(std::move(streams));
}

}  // namespace safe_puzzle
