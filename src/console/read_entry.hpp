#pragma once
// A digit entry read from the console: the prompt again after each rejected entry.

#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "puzzle/types.hpp"
#include "text/entry.hpp"

namespace safe_puzzle {

// Writes `prompt` and reads entries until one is `length` distinct digits, answering each
// rejected one with its message and the prompt again. Returns nothing when the user typed the
// quit word.
// Precondition: is_code_length(length).
std::optional<Code> read_digit_entry(Console& console, std::string_view prompt,
                                     std::string_view read_context, const EntryMessages& messages,
                                     int length);

}  // namespace safe_puzzle
