/*
 * Escapes text byte by byte, leaving every byte that isn't a quote, a backslash or a control
 * character below 0x20 as it is.
 */
#include "text/json_string.hpp"

#include <array>

namespace safe_puzzle {

std::string json_string(std::string_view text) {
  constexpr std::array<char, 16> HEX = {'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string json = "\"";
  for (const char character : text) {
    // Where char is signed, a UTF-8 byte such as 0xE5 would be negative and pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      json += '\\';
      json += character;
    } else if (character == '\n') {
      json += "\\n";
    } else if (byte < 0x20U) {
      json += "\\u00";
      json += HEX[byte >> 4U];
      json += HEX[byte & 0xFU];
    } else {
      json += character;  // JSON text may hold any character
    }
  }
  return json + "\"";
}

}  // namespace safe_puzzle
