#pragma once
// Playing one puzzle: the player types codes until the right one, asks for hints, or gives up
// and sees the way to the answer.

#include <cstdint>

#include "console/console.hpp"
#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// Writes the seed line, the grade's line and the puzzle's story without its answer, then takes
// the player's entries at a prompt and plays them as a game (play/session.hpp): a code (judged
// by the code entry's rule and messages), "h" for a hint in rungs (where to look, then the whole
// step; after the last step, the answer, which ends the game), or the quit word. It ends at the
// right code, at the answer, or with the whole path and the answer at the quit word or the end
// of input. A failed read or write ends the session (SessionEnd), as on every screen.
// A puzzle whose code is not the only one that fits its guesses has no path to play: that ends
// the session as a failure (std::logic_error, status 101 with its report).
// Every text is in `language`.
void run_play(Console& console, const Puzzle& puzzle, std::uint64_t seed,
              Language language = Language::TraditionalChinese);

}  // namespace safe_puzzle
