#pragma once
// The program's texts for the page in either language, so that the page shows the words the
// command line writes instead of writing its own. The exports themselves are in
// text_exports.cpp; this is what the rest of the binding shares with them.

#include <array>
#include <optional>
#include <string_view>

#include "text/entry.hpp"

namespace safe_puzzle::web {

// Each entry error with the name the page knows it by.
struct EntryErrorName {
  EntryError error;
  std::string_view name;
};

inline constexpr std::array<EntryErrorName, 3> ENTRY_ERROR_NAMES = {{
    {EntryError::WrongLength, "wrong-length"},
    {EntryError::NotDigit, "not-digit"},
    {EntryError::RepeatedDigit, "repeated-digit"},
}};

constexpr std::string_view entry_error_name(EntryError error) {
  for (const EntryErrorName& entry : ENTRY_ERROR_NAMES) {
    if (entry.error == error) {
      return entry.name;
    }
  }
  return ENTRY_ERROR_NAMES.front().name;
}

constexpr std::optional<EntryError> parse_entry_error(std::string_view name) {
  for (const EntryErrorName& entry : ENTRY_ERROR_NAMES) {
    if (entry.name == name) {
      return entry.error;
    }
  }
  return std::nullopt;
}

}  // namespace safe_puzzle::web
