#pragma once
// The command line's help texts and the pointer to them that ends a usage error.

#include <optional>
#include <string>

#include "cli/subcommand.hpp"

namespace safe_puzzle {

// One subcommand, or the program as a whole (none).
using HelpTopic = std::optional<Subcommand>;
inline constexpr HelpTopic PROGRAM_HELP = std::nullopt;

std::string help_text(HelpTopic topic);

// The line after a usage error that tells where to read about the right usage.
std::string help_pointer(HelpTopic topic);

}  // namespace safe_puzzle
