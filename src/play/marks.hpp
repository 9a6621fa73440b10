#pragma once
// A player's marks on the guesses, as on paper: a cell marked as a right place or a wrong one.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle {

enum class Mark : std::uint8_t { None, Right, Wrong };

// One mark per cell of a guess: marks[guess][position].
using GuessMarks = std::vector<Mark>;

// The marks as the page keeps them: one character a cell, the guesses of `length` cells one
// after another, '.' unmarked, 'r' right, 'w' wrong. Nothing when the text has another length
// or character.
std::optional<std::vector<GuessMarks>> parse_marks(std::string_view text, std::size_t guesses,
                                                   std::size_t length);

// The same text from the marks: parse_marks(marks_text(marks), marks.size(), length) gives
// them back.
std::string marks_text(std::span<const GuessMarks> marks);

}  // namespace safe_puzzle
