/*
 * Builds a console whose callbacks share one `MemoryStreams`: reads advance a position through its
 * input, while writes and reports append to its strings. The callbacks keep that object alive and
 * look at its limits on each call.
 */
#include "memory_console.hpp"

namespace safe_puzzle {

Console memory_console(const std::shared_ptr<MemoryStreams>& streams) {
  Console console;
  console.read_line = [streams](InputLine& line) -> ReadResult {
    line.clear();
    // Tested before the end of input, so a count of 0 fails even when no text is left.
    if (streams->lines_before_read_error == 0) {
      return {ReadStatus::Failed, "simulated read error"};
    }
    const std::string& input = streams->input;
    if (streams->input_position >= input.size()) {
      return {ReadStatus::End, {}};
    }
    --streams->lines_before_read_error;
    const std::size_t line_feed = input.find('\n', streams->input_position);
    // The line keeps its line feed; a last line without one runs to the end of the input.
    const std::size_t end = line_feed == std::string::npos ? input.size() : line_feed + 1;
    line.append(
        std::string_view(input).substr(streams->input_position, end - streams->input_position));
    streams->input_position = end;
    return {ReadStatus::Line, {}};
  };
  // Writes go straight into the output, so there is never anything left to flush.
  console.write = [streams](std::string_view text, std::string& error) {
    // The subtraction is unsigned, so the capacity must not be set below what is already written.
    if (text.size() > streams->output_capacity - streams->output.size()) {
      error = "simulated write error";
      return false;
    }
    streams->output += text;
    return true;
  };
  console.flush = [](std::string&) { return true; };
  console.report = [streams](std::string_view text) { streams->errors += text; };
  return console;
}

}  // namespace safe_puzzle
