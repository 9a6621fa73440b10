#pragma once
// The command line's help texts and the pointer to them that ends a usage error.

#include <string>
#include <string_view>

namespace safe_puzzle {

// The program as a whole, or one of its subcommands.
enum class HelpTopic { Program, Solve, Random, ForCode, Play };

// The subcommand's name as typed; empty for the program.
std::string_view subcommand_name(HelpTopic topic);

std::string help_text(HelpTopic topic);

// The line after a usage error that tells where to read about the right usage.
std::string help_pointer(HelpTopic topic);

}  // namespace safe_puzzle
