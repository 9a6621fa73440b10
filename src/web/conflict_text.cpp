/*
 * Turns one conflict into one sentence, in Chinese or English. conflict_text checks that there are
 * enough cells for the kind, then hands over to the function for the language. Both functions read
 * the cells by index, so the order in which find_conflicts stores them decides which guess is
 * named first. The two switches run in parallel: a new kind of conflict needs a sentence in each.
 */
#include "web/conflict_text.hpp"

#include <array>

#include "puzzle/expects.hpp"
#include "puzzle/names.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::web {

namespace {

std::string label(const NoteCell& cell) {
  return guess_label(static_cast<std::size_t>(cell.guess));
}

// Positions count from 0 in the cells but from 1 in the sentence: position 3 reads as 4.
std::string place(const NoteCell& cell) { return std::to_string(cell.position + 1); }

std::string required_matches() { return std::to_string(REQUIRED_MATCHES); }

std::string chinese_text(const Conflict& conflict) {
  const std::vector<NoteCell>& cells = conflict.cells;
  switch (conflict.kind) {
    case ConflictKind::TooManyRights:
      // The cells are all the rights of the guess, so their number is the count to report.
      return label(cells[0]) + " 標了 " + std::to_string(cells.size()) +
             " 個「對」，但每人只猜對 " + required_matches() + " 個。";
    case ConflictKind::NeighbourRights:
      // places_text takes the positions as stored, without the 1 that place adds.
      return label(cells[0]) + " " + places_text(std::array{cells[0].position, cells[1].position}) +
             "都標了「對」，但猜對的位置不相鄰。";
    case ConflictKind::NoPairLeft:
      return "依 " + label(cells[0]) + " 的標記，找不到 " + required_matches() +
             " 個互不相鄰的位置給猜對的數字。";
    case ConflictKind::DigitsAtOnePlace:
      // Both cells have the same position, so the first one's place does for both.
      return label(cells[0]) + " 與 " + label(cells[1]) + " 在第 " + place(cells[0]) +
             " 位的數字不同，卻都標了「對」。";
    case ConflictKind::DigitAtTwoPlaces:
      return "同一個數字在 " + label(cells[0]) + " 第 " + place(cells[0]) + " 位與 " +
             label(cells[1]) + " 第 " + place(cells[1]) + " 位都標了「對」。";
    // Leaves for the return after the switch, so the function ends in a sentence whatever the
    // kind.
    case ConflictKind::RightAndWrong:
      break;
  }
  return label(cells[0]) + " 與 " + label(cells[1]) + " 第 " + place(cells[0]) +
         " 位是同一個數字，一個標「對」一個標「錯」。";
}

std::string english_text(const Conflict& conflict) {
  const std::vector<NoteCell>& cells = conflict.cells;
  switch (conflict.kind) {
    case ConflictKind::TooManyRights:
      return label(cells[0]) + " has " + std::to_string(cells.size()) +
             " cells marked right, but each person has exactly " + required_matches() + ".";
    case ConflictKind::NeighbourRights:
      return label(cells[0]) + " places " + place(cells[0]) + " and " + place(cells[1]) +
             " are both marked right, but right places are never neighbours.";
    case ConflictKind::NoPairLeft:
      return "The marks of " + label(cells[0]) + " leave no " + required_matches() +
             " places apart from each other for its right digits.";
    case ConflictKind::DigitsAtOnePlace:
      return label(cells[0]) + " and " + label(cells[1]) + " have different digits at place " +
             place(cells[0]) + ", both marked right.";
    case ConflictKind::DigitAtTwoPlaces:
      return "One digit is marked right at place " + place(cells[0]) + " of " + label(cells[0]) +
             " and at place " + place(cells[1]) + " of " + label(cells[1]) + ".";
    case ConflictKind::RightAndWrong:
      break;
  }
  return label(cells[0]) + " and " + label(cells[1]) + " hold the same digit at place " +
         place(cells[0]) + ", marked right in one and wrong in the other.";
}

}  // namespace

// The two kinds let through with a single cell read only cells[0]; the others also read cells[1],
// which would then be past the end.
std::string conflict_text(const Conflict& conflict, Language language) {
  // Every sentence names the first cell; those about two cells name the second too.
  SAFE_PUZZLE_EXPECTS(!conflict.cells.empty() &&
                      (conflict.cells.size() >= 2 || conflict.kind == ConflictKind::NoPairLeft ||
                       conflict.kind == ConflictKind::TooManyRights));
  return language == Language::English ? english_text(conflict) : chinese_text(conflict);
}

}  // namespace safe_puzzle::web
