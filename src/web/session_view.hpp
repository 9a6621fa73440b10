#pragma once
// A game as the page draws it: what each of the player's actions showed, the counts, and each
// guess's cases still open, as JSON text.

#include <string>

#include "play/session.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle::web {

// {"ok":true,"state":"playing","tries":1,"hints":2,"shown":[…],"cases":[…]}: one item of
// "shown" per action, its "kind" one of "wrong", "right", "pointer", "step", "wrong-mark",
// "marks-settle", "answer", "over"; hints' texts in `language`, the program's own texts beside
// the facts the English page draws them from.
std::string session_json(const Replayed& game, Language language);

}  // namespace safe_puzzle::web
