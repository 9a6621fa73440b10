#pragma once
// What a checker reads of a step besides its removals: the guesses and cells it rests on, and
// how much a person checks to follow it.
#include <optional>
#include <vector>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// A comparison a refutation makes: `cell` cannot be right, because of `against` (a cell of a
// supposed case, or the second place left one digit); no `against` where the case leaves a
// place without a digit.
struct ClashCells {
  GuessCell cell;
  std::optional<GuessCell> against;
  friend bool operator==(const ClashCells&, const ClashCells&) = default;
};

struct Witnesses {
  // The step's guesses, the one that loses candidates first, then those of its other cells.
  std::vector<int> guesses;
  std::vector<GuessCell> cells;     // the cells its sentence names (a trial's: its supposed case)
  std::vector<ClashCells> clashes;  // every comparison of its refutations, in their order
  std::optional<DeadEnd> dead_end;  // a trial's: where its supposition ran out
};

Witnesses witnesses_of(const Step& step);

// The checks a person makes to follow the step's own observation, not its `then`: 1 for a look
// at one guess or one place; a count of right places, one per place counted; two or three
// guesses, one per comparison their refutations list (at least 1); a trial, one for the dead
// end and those of every step of its `supposing`.
int effort_of(const Step& step);

}  // namespace safe_puzzle
