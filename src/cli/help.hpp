#pragma once
// The command line's help texts and the pointer to them that ends a usage error.

#include <optional>
#include <string>

#include "cli/subcommand.hpp"
#include "puzzle/language.hpp"

namespace safe_puzzle {

// One subcommand, or the program as a whole (none).
using HelpTopic = std::optional<Subcommand>;
inline constexpr HelpTopic PROGRAM_HELP = std::nullopt;

// A subcommand's help in `language`; the program's is in Chinese, and says how to ask for English.
std::string help_text(HelpTopic topic, Language language = Language::TraditionalChinese);

// The line after a usage error that tells where to read about the right usage: in English when
// it points to a subcommand's help in English.
std::string help_pointer(HelpTopic topic, Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
