#pragma once
// A player's notes on paper: cells of the guesses marked as a right place or a wrong one, and
// the marks that cannot all hold whatever the code is.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "play/marks.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::web {

// A cell of a guess: guess 0 is A, position 0 the leftmost.
struct NoteCell {
  int guess = 0;
  int position = 0;
  friend bool operator==(const NoteCell&, const NoteCell&) = default;
};

enum class ConflictKind : std::uint8_t {
  TooManyRights,     // a guess has more right places than it may
  NeighbourRights,   // two right places of one guess side by side
  NoPairLeft,        // no allowed pair of places holds a guess's rights and avoids its wrongs
  DigitsAtOnePlace,  // two different digits right at one place
  DigitAtTwoPlaces,  // one digit right at two places
  RightAndWrong,     // the same digit at the same place marked right in one guess, wrong in another
};

// A rule the marks break, with the cells that break it.
struct Conflict {
  ConflictKind kind = ConflictKind::TooManyRights;
  std::vector<NoteCell> cells;
  friend bool operator==(const Conflict&, const Conflict&) = default;
};

// Every rule the marks break, by kind in the order of ConflictKind, then by the first cell.
// Precondition: as many marks as guesses.
std::vector<Conflict> find_conflicts(std::span<const Guess> guesses,
                                     std::span<const GuessMarks> marks);

// "too-many-rights", "neighbour-rights", ...: the kind's name for the page.
std::string_view conflict_name(ConflictKind kind) noexcept;

}  // namespace safe_puzzle::web
