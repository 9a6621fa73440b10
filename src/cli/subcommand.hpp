/*
 * Gives each subcommand one typed spelling, usable at compile time, and a list to walk over them
 * all.
 */
#pragma once
// The command line's subcommands and their names as typed.

#include <array>
#include <string_view>

namespace safe_puzzle {

enum class Subcommand { Solve, Random, ForCode, Play, Bank, Score };

// A new enumerator must be added here by hand too; leaving it out still compiles.
inline constexpr std::array<Subcommand, 6> SUBCOMMANDS = {Subcommand::Solve,   Subcommand::Random,
                                                          Subcommand::ForCode, Subcommand::Play,
                                                          Subcommand::Bank,    Subcommand::Score};

constexpr std::string_view subcommand_name(Subcommand subcommand) noexcept {
  switch (subcommand) {
    case Subcommand::Solve:
      return "solve";
    case Subcommand::Random:
      return "random";
    case Subcommand::ForCode:
      return "for-code";
    case Subcommand::Play:
      return "play";
    case Subcommand::Bank:
      return "bank";
    // Leaves the switch for the final return, so every path returns a string, even for a value
    // outside the enumerators.
    case Subcommand::Score:
      break;
  }
  return "score";
}

}  // namespace safe_puzzle
