#pragma once
// Typed digits as a person enters them with any keyboard or input method.

#include <string>
#include <string_view>

#include "text/entry.hpp"

namespace safe_puzzle {

// `text` with full-width digits (U+FF10..U+FF19) as ASCII digits, the full-width comma
// (U+FF0C) as ',' and every White_Space character as ' ', so that a code typed with a
// Chinese input method ("５２０８１４６") or guesses split by an ideographic space read as
// their ASCII forms do. Everything else, bytes that are not UTF-8 included, is kept as it is.
std::string normalize_typed_text(std::string_view text);

// A typed entry as the console reads a line: white space around it dropped, then the entry
// rule for `length` digits. Text that is not UTF-8 is no digit. The page reads what is typed
// in it by normalize_typed_text and then this.
// Precondition: is_code_length(length).
DigitEntry parse_typed_entry(std::string_view text, int length);

}  // namespace safe_puzzle
