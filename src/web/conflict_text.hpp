#pragma once
// What the page says of a conflict in the player's notes, in the page's language.

#include <string>

#include "reasoning/reasoning.hpp"
#include "web/notes.hpp"

namespace safe_puzzle::web {

// One sentence naming the guesses and places (from 1) of the conflict and the rule it breaks:
// "A 標了 3 個「對」，但每人只猜對 2 個。"
// Precondition: the conflict's cells are as find_conflicts gives them for its kind.
std::string conflict_text(const Conflict& conflict, Language language);

}  // namespace safe_puzzle::web
