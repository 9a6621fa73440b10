#pragma once
// UTF-8 checks and white space trimming for input lines.

#include <string_view>

namespace safe_puzzle {

// Well-formed UTF-8: no stray or truncated sequences, overlong forms, surrogates or code
// points above U+10FFFF. NUL is an ordinary character.
bool is_valid_utf8(std::string_view text) noexcept;

// Whether the code point has the Unicode White_Space property.
bool is_white_space(char32_t code_point) noexcept;

// `text` (valid UTF-8) without its leading and trailing White_Space characters.
std::string_view trim_white_space(std::string_view text) noexcept;

}  // namespace safe_puzzle
