#pragma once
// The menu loop: choice, screen, pause, menu again, until the quit word.

#include <cstdint>
#include <functional>

#include "console/console.hpp"
#include "generate/random.hpp"

namespace safe_puzzle {

// Where the puzzle screens draw from: the same engine on every call, made when first asked for.
using EngineSource = std::function<RandomEngine&()>;

// An engine seeded from the operating system when a puzzle screen first needs it; when no seed
// can be had, the session ends there with status 101 and its report.
EngineSource system_engine_source();

// An engine seeded from `seed`: the same session for the same input.
EngineSource seeded_engine_source(std::uint64_t seed);

// Returns when the user types the quit word at the menu.
void run_menu(Console& console, const EngineSource& engine);

// The whole session: the menu loop, then the exit status. A session that ends early (end of
// input, a failed read or write) writes its report, if any, and gives that status.
int run_program(Console& console, const EngineSource& engine);

}  // namespace safe_puzzle
