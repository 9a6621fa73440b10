// What the page asks of a game: the game rebuilt from the player's actions, as JSON text. The
// result stays valid until the next call.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "play/session.hpp"
#include "puzzle/solver.hpp"
#include "text/entry.hpp"
#include "text/page_json.hpp"
#include "web/give.hpp"
#include "web/page_input.hpp"
#include "web/session_view.hpp"
#include "web/views.hpp"

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// The game of the puzzle of `list` after the player's actions, in the words of actions_text
// ("c5208146 h h.r..w… q"), with every action's view and hints in `language`; "actions" when
// the core cannot read them (see parse_actions) or one comes after the game has ended.
EMSCRIPTEN_KEEPALIVE const char* web_play(const char* list, const char* actions_text,
                                          const char* language) {
  const std::optional<Puzzle> puzzle = playable_puzzle(list);
  if (!puzzle) {
    return give(error_json("not-one-answer"));
  }
  const std::optional<std::vector<PlayAction>> actions =
      parse_actions(actions_text, puzzle->size());
  if (!actions) {
    return give(error_json("actions"));
  }
  const Replayed game = replay(*puzzle, *actions);
  // The page records no action after the game's end: a saved game with one was not its own.
  if (std::any_of(game.shown.begin(), game.shown.end(),
                  [](const Shown& shown) { return std::holds_alternative<GameOver>(shown); })) {
    return give(error_json("actions"));
  }
  return give(session_json(game, language_of(language)));
}

}  // extern "C"
