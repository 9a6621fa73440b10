#pragma once
// The notes grid a solver draws beside the guesses: for each place of the code, the digits
// crossed out as not there; and what in them cannot hold, with the board's marks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "play/marks.hpp"
#include "puzzle/language.hpp"
#include "puzzle/types.hpp"
#include "web/notes.hpp"

namespace safe_puzzle::web {

// Per place, the digits crossed out there.
using DigitNotes = std::vector<DigitSet>;

// The notes as the page keeps them: ten characters a place, digit 0 first, '.' open and 'x'
// crossed out. Nothing when the text has another length or character.
std::optional<DigitNotes> parse_digit_notes(std::string_view text, int length);

// A digit at a place, as the grid shows it.
struct NoteDigit {
  int position = 0;
  int digit = 0;
  friend bool operator==(const NoteDigit&, const NoteDigit&) = default;
};

enum class NoteConflictKind : std::uint8_t {
  NoDigitLeft,       // every digit crossed out at a place
  DigitLeftTwice,    // two places left with one and the same digit
  RightMarkCrossed,  // a cell marked right whose digit is crossed out at its place
};

// A rule the notes break, with the grid's digits and the board's cells that break it.
struct NoteConflict {
  NoteConflictKind kind = NoteConflictKind::NoDigitLeft;
  std::vector<NoteDigit> digits;
  std::vector<NoteCell> cells;
  friend bool operator==(const NoteConflict&, const NoteConflict&) = default;
};

// Every rule the notes break, by kind, then by place.
// Precondition: one set of notes per place of the guesses, as many marks as guesses.
std::vector<NoteConflict> find_note_conflicts(std::span<const Guess> guesses,
                                              std::span<const GuessMarks> marks,
                                              const DigitNotes& notes);

// The conflict as the page says it, in `language`.
std::string note_conflict_text(const NoteConflict& conflict, Language language);

}  // namespace safe_puzzle::web
