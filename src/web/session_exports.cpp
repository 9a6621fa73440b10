// What the page asks of a game: the game rebuilt from the player's actions, as JSON text. The
// result stays valid until the next call.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

namespace safe_puzzle::web {

namespace {

// The puzzle of "G1,G2,G3,G4" when exactly one code fits its guesses.
std::optional<Puzzle> playable_puzzle(std::string_view list) {
  Puzzle puzzle;
  std::size_t start = 0;
  for (int guess = 0; guess < GUESS_COUNT; ++guess) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const DigitEntry entry = parse_digit_entry(list.substr(start, end - start));
    const auto* digits = std::get_if<Code>(&entry);
    if (digits == nullptr || (guess + 1 < GUESS_COUNT) == (end == list.size())) {
      return std::nullopt;
    }
    puzzle.guesses[guess] = *digits;
    start = end + 1;
  }
  const std::vector<Code> codes = solve_guesses(puzzle.guesses);
  if (codes.size() != 1) {
    return std::nullopt;
  }
  puzzle.code = codes.front();
  return puzzle;
}

}  // namespace

}  // namespace safe_puzzle::web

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
      parse_actions(actions_text, puzzle->guesses.size());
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
