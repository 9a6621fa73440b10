/*
 * Turns the page's notes text into one bit set of crossed-out digits per place, finds where those
 * sets contradict themselves or the board's marks, and words each contradiction. The sets from
 * parse_digit_notes go to find_note_conflicts with the guesses and their marks. note_conflict_text
 * then takes one conflict at a time and relies on the digits and cells that the finder stores for
 * its kind.
 */
#include "web/digit_notes.hpp"

#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"

namespace safe_puzzle::web {

namespace {

constexpr int DIGITS = DIGIT_COUNT;
constexpr auto EVERY_DIGIT = static_cast<DigitSet>((1U << DIGITS) - 1);

// The one digit left open at a place, if only one is.
std::optional<int> lone_digit(DigitSet crossed) {
  // The mask drops the high bits that ~ sets, which would keep the value from ever equalling a
  // single digit's bit. With all but 7 crossed out, only bit 7 stays and 7 is returned; with none
  // or several open, no bit matches.
  const auto open = static_cast<DigitSet>(EVERY_DIGIT & ~crossed);
  for (int digit = 0; digit < DIGITS; ++digit) {
    if (open == digit_bit(digit)) {
      return digit;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<DigitNotes> parse_digit_notes(std::string_view text, int length) {
  // The sign is tested before the cast, which would turn a negative length into a huge size.
  if (length < 0 || text.size() != static_cast<std::size_t>(length) * DIGITS) {
    return std::nullopt;
  }
  DigitNotes notes(static_cast<std::size_t>(length), 0);
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] == 'x') {
      // At ten digits a place, index 23 is digit 3 of place 2, counting from 0.
      DigitSet& crossed = notes[index / DIGITS];
      crossed = static_cast<DigitSet>(crossed | digit_bit(static_cast<int>(index % DIGITS)));
    } else if (text[index] != '.') {
      return std::nullopt;
    }
  }
  return notes;
}

std::vector<NoteConflict> find_note_conflicts(std::span<const Guess> guesses,
                                              std::span<const GuessMarks> marks,
                                              const DigitNotes& notes) {
  SAFE_PUZZLE_EXPECTS(marks.size() == guesses.size());
  const auto places = static_cast<int>(notes.size());
  std::vector<NoteConflict> found;
  // Each kind has its own pass over the places, which keeps the result ordered by kind.
  for (int position = 0; position < places; ++position) {
    if (notes[position] == EVERY_DIGIT) {
      NoteConflict conflict{NoteConflictKind::NoDigitLeft, {}, {}};
      for (int digit = 0; digit < DIGITS; ++digit) {
        conflict.digits.push_back({position, digit});
      }
      found.push_back(std::move(conflict));
    }
  }
  for (int first = 0; first < places; ++first) {
    const std::optional<int> digit = lone_digit(notes[first]);
    // Without a lone digit at the first place the inner loop never runs. Three places left with
    // the same digit give three conflicts, one per pair.
    for (int second = first + 1; digit && second < places; ++second) {
      if (lone_digit(notes[second]) == digit) {
        found.push_back(
            {NoteConflictKind::DigitLeftTwice, {{first, *digit}, {second, *digit}}, {}});
      }
    }
  }
  for (int position = 0; position < places; ++position) {
    for (int guess = 0; guess < static_cast<int>(guesses.size()); ++guess) {
      // Checked before the indexing below, which needs every guess and its marks to cover all the
      // places.
      SAFE_PUZZLE_EXPECTS(guesses[guess].length() == places && marks[guess].size() == notes.size());
      const int digit = guesses[guess][position];
      if (marks[guess][position] == Mark::Right && (notes[position] & digit_bit(digit)) != 0) {
        found.push_back(
            {NoteConflictKind::RightMarkCrossed, {{position, digit}}, {{guess, position}}});
      }
    }
  }
  return found;
}

std::string note_conflict_text(const NoteConflict& conflict, Language language) {
  const bool english = language == Language::English;
  // Needs at least one digit, which the finder stores for every kind. Positions count from 0, the
  // sentence from 1.
  const NoteDigit& first = conflict.digits.front();
  const std::string place = std::to_string(first.position + 1);
  const std::string digit = std::to_string(first.digit);
  switch (conflict.kind) {
    case NoteConflictKind::NoDigitLeft:
      return english ? "Every digit is crossed out at place " + place + "."
                     : "第 " + place + " 位的十個數字都劃掉了。";
    case NoteConflictKind::DigitLeftTwice: {
      const std::string other = std::to_string(conflict.digits[1].position + 1);
      return english ? "Places " + place + " and " + other + " both have only " + digit +
                           " left, but the code's digits are all different."
                     : "第 " + place + " 位和第 " + other + " 位都只剩 " + digit +
                           "，但密碼的數字各不相同。";
    }
    case NoteConflictKind::RightMarkCrossed:
      break;
  }
  // Only this kind reads a cell, to name the guess.
  SAFE_PUZZLE_EXPECTS(!conflict.cells.empty());
  const std::string label = guess_label(static_cast<std::size_t>(conflict.cells.front().guess));
  return english ? label + "'s " + digit + " at place " + place +
                       " is marked right, but the notes cross " + digit + " out there."
                 : label + " 在第 " + place + " 位的 " + digit + " 標了「對」，但筆記劃掉了第 " +
                       place + " 位的 " + digit + "。";
}

}  // namespace safe_puzzle::web
