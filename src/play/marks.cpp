/*
 * Converts marks to flat text and back through one table, where a character's index is the numeric
 * value of its Mark.
 */
#include "play/marks.hpp"

#include <algorithm>

namespace safe_puzzle {

namespace {

// Each mark with its character, in the order of Mark.
constexpr std::array<char, 3> MARK_CHARACTERS{'.', 'r', 'w'};

}  // namespace

std::optional<std::vector<GuessMarks>> parse_marks(std::string_view text, std::size_t guesses,
                                                   std::size_t length) {
  // Refusing length 0 here keeps the division and remainder below defined. The size check keeps
  // every index inside the grid.
  if (length == 0 || text.size() != guesses * length) {
    return std::nullopt;
  }
  std::vector<GuessMarks> marks(guesses, GuessMarks(length));
  for (std::size_t index = 0; index < text.size(); ++index) {
    // With length 4, index 6 is guess 1, position 2.
    Mark& mark = marks[index / length][index % length];
    const auto* found = std::find(MARK_CHARACTERS.begin(), MARK_CHARACTERS.end(), text[index]);
    if (found == MARK_CHARACTERS.end()) {
      return std::nullopt;
    }
    mark = static_cast<Mark>(found - MARK_CHARACTERS.begin());
  }
  return marks;
}

std::string marks_text(std::span<const GuessMarks> marks) {
  std::string text;
  for (const GuessMarks& guess : marks) {
    for (const Mark mark : guess) {
      // This relies on the table following the order of Mark; a new mark needs its character at
      // the same index.
      text += MARK_CHARACTERS[static_cast<std::size_t>(mark)];
    }
  }
  return text;
}

}  // namespace safe_puzzle
