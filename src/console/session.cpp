#include "console/session.hpp"

#include <exception>
#include <string_view>
#include <utility>

#include "console/input.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view UNEXPECTED_FAILURE_CONTEXT = "無法繼續執行";

}  // namespace

int run_session(Console& console, const std::function<int()>& session) {
  try {
    const int status = session();
    flush_output(console);
    return status;
  } catch (const SessionEnd& end) {
    return end_session(console, end);
  } catch (const std::exception& failure) {
    // Out of memory, or no thread to be had: still a report and the failure status, with what
    // was written before it out first.
    return end_session(console, {FAILURE_STATUS, std::string{UNEXPECTED_FAILURE_CONTEXT} + ": " +
                                                     failure.what() + "\n"});
  }
}

int end_session(Console& console, SessionEnd end) {
  try {
    flush_output(console);
  } catch (SessionEnd& failed_write) {
    end = std::move(failed_write);
  }
  if (!end.report.empty()) {
    console.report(end.report);
  }
  return end.status;
}

}  // namespace safe_puzzle
