/*
 * Lists the subcommands and maps each to the word typed for it.
 */
#pragma once
// The command line's subcommands and their names as typed.

#include <array>
#include <string_view>

namespace safe_puzzle {

enum class Subcommand { Solve, Random, ForCode, Play };

inline constexpr std::array<Subcommand, 4> SUBCOMMANDS = {Subcommand::Solve, Subcommand::Random,
                                                          Subcommand::ForCode, Subcommand::Play};

constexpr std::string_view subcommand_name(Subcommand subcommand) noexcept {
  switch (subcommand) {
    case Subcommand::Solve:
      return "solve";
    case Subcommand::Random:
      return "random";
    case Subcommand::ForCode:
      return "for-code";
    case Subcommand::Play:
      // Leaves the switch for the return below, so every path returns a value without a `default`
      // that would hide a missing case from compiler warnings.
      break;
  }
  return "play";
}

}  // namespace safe_puzzle
