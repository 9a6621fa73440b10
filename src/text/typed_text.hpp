#pragma once
// Typed digits as a person enters them with any keyboard or input method.

#include <string>
#include <string_view>

namespace safe_puzzle {

// `text` with full-width digits (U+FF10..U+FF19) as ASCII digits, the full-width comma
// (U+FF0C) as ',' and every White_Space character as ' ', so that a code typed with a
// Chinese input method ("５２０８１４６") or guesses split by an ideographic space read as
// their ASCII forms do. Everything else, bytes that are not UTF-8 included, is kept as it is.
std::string normalize_typed_text(std::string_view text);

}  // namespace safe_puzzle
