#pragma once
// The languages the program's texts are written in, and their codes as the command line and the
// web page name them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace safe_puzzle {

enum class Language : std::uint8_t { TraditionalChinese, English };

struct LanguageName {
  Language language;
  std::string_view code;  // a BCP 47 tag, as --lang and the page's lang attribute take it
};

// Every language with its code; the first is the default.
inline constexpr std::array<LanguageName, 2> LANGUAGES = {{
    {Language::TraditionalChinese, "zh-Hant"},
    {Language::English, "en"},
}};

constexpr std::string_view language_code(Language language) noexcept {
  for (const LanguageName& name : LANGUAGES) {
    if (name.language == language) {
      return name.code;
    }
  }
  return LANGUAGES.front().code;
}

constexpr std::optional<Language> parse_language(std::string_view code) noexcept {
  for (const LanguageName& name : LANGUAGES) {
    if (name.code == code) {
      return name.language;
    }
  }
  return std::nullopt;
}

// The text of `language` out of a Chinese and an English one, for texts written side by side.
template <class Text>
constexpr const Text& in_language(Language language, const Text& chinese, const Text& english) {
  return language == Language::English ? english : chinese;
}

}  // namespace safe_puzzle
