/*
 * Loops over prompt, read and parse until the parser yields a code or the quit word, a rejected
 * entry leading to another round. End of input does not come back here, since read_line_trimmed
 * ends the session itself.
 */
#include "console/read_entry.hpp"

#include <variant>

#include "console/input.hpp"

namespace safe_puzzle {

std::optional<Code> read_digit_entry(Console& console, std::string_view prompt,
                                     std::string_view read_context, const EntryMessages& messages,
                                     int length) {
  for (;;) {
    write_text(console, prompt);
    const DigitEntry entry = parse_digit_entry(read_line_trimmed(console, read_context), length);
    if (const auto* code = std::get_if<Code>(&entry)) {
      return *code;
    }
    if (std::holds_alternative<QuitEntry>(entry)) {
      return std::nullopt;
    }
    write_text(console, message_for(std::get<EntryError>(entry), messages));
  }
}

}  // namespace safe_puzzle
