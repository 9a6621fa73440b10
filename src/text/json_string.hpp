#pragma once
// Text as a JSON string, for the command line's JSON and the web page's binding alike.

#include <string>
#include <string_view>

namespace safe_puzzle {

// `text` as a JSON string, quotes included: a, line feed, b gives "a\nb". UTF-8 passes through
// as it is; other control characters become \u00XX (0x1B gives \u001b).
std::string json_string(std::string_view text);

}  // namespace safe_puzzle
