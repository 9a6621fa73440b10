/*
 * Finds the marks that contradict each other or the rule on right places. find_conflicts runs two
 * passes that append to one vector: the first takes each guess alone and needs only the marks, the
 * second compares marked cells over the whole list and needs the digits too. The result is then
 * ordered by kind. Cells marked neither right nor wrong add nothing to either pass.
 */
#include "web/notes.hpp"

#include <algorithm>

#include "puzzle/expects.hpp"
#include "puzzle/rules.hpp"

namespace safe_puzzle::web {

namespace {

// The cells of guess `guess` that carry `mark`, left to right.
std::vector<NoteCell> cells_marked(std::span<const GuessMarks> marks, Mark mark, int guess) {
  std::vector<NoteCell> cells;
  const auto length = static_cast<int>(marks[guess].size());
  for (int position = 0; position < length; ++position) {
    if (marks[guess][position] == mark) {
      cells.push_back({guess, position});
    }
  }
  return cells;
}

// Whether some allowed set of right places holds every right mark of the guess and no wrong
// one: rights 1 and 4 with wrongs 6 and 7 leave {1,4} itself; wrongs at 1, 4, 5, 6 and 7 leave
// 2 and 3, neighbours, so nothing.
bool some_pair_fits(const GuessMarks& marks) {
  // One bit for each position, bit 0 the leftmost: rights at 0 and 3 give 1 + 8 = 9.
  unsigned rights = 0;
  unsigned wrongs = 0;
  const auto length = static_cast<unsigned>(marks.size());
  for (unsigned position = 0; position < length; ++position) {
    const unsigned bit = 1U << position;
    rights |= marks[position] == Mark::Right ? bit : 0U;
    wrongs |= marks[position] == Mark::Wrong ? bit : 0U;
  }
  // Tries every subset of the positions, 32 of them for length 5. Without marks both masks are 0,
  // so the first allowed subset fits.
  for (unsigned mask = 0; mask < (1U << length); ++mask) {
    if (mask_fits(static_cast<MatchMask>(mask)) && (mask & rights) == rights &&
        (mask & wrongs) == 0) {
      return true;
    }
  }
  return false;
}

// The marks of one guess against the rule: the plain faults named as such (too many rights,
// two rights side by side), anything else that leaves no allowed pair as NoPairLeft.
void check_each_guess(std::span<const GuessMarks> marks, std::vector<Conflict>& conflicts) {
  const auto guess_count = static_cast<int>(marks.size());
  for (int guess = 0; guess < guess_count; ++guess) {
    const std::size_t found = conflicts.size();
    const std::vector<NoteCell> rights = cells_marked(marks, Mark::Right, guess);
    if (rights.size() > REQUIRED_MATCHES) {
      conflicts.push_back({ConflictKind::TooManyRights, rights});
    }
    // Rights are in order of position, so neighbours sit next to each other in the vector. Rights
    // at 0, 1 and 2 give two conflicts: 0 with 1, and 1 with 2.
    for (std::size_t index = 1; index < rights.size(); ++index) {
      if (rights[index].position == rights[index - 1].position + 1) {
        conflicts.push_back({ConflictKind::NeighbourRights, {rights[index - 1], rights[index]}});
      }
    }
    // A plain fault also leaves no allowed pair, so the count taken before this guess keeps it
    // from being reported a second time.
    if (conflicts.size() == found && !some_pair_fits(marks[guess])) {
      std::vector<NoteCell> marked = rights;
      const std::vector<NoteCell> wrongs = cells_marked(marks, Mark::Wrong, guess);
      marked.insert(marked.end(), wrongs.begin(), wrongs.end());
      // Merges the two lists into one left-to-right row: rights at 3 and wrongs at 0 and 5 become
      // 0, 3, 5.
      std::sort(marked.begin(), marked.end(), [](const NoteCell& one, const NoteCell& other) {
        return one.position < other.position;
      });
      conflicts.push_back({ConflictKind::NoPairLeft, marked});
    }
  }
}

// Pairs of marked cells in different guesses: a right place fixes its digit for every guess.
void check_across_guesses(std::span<const Guess> guesses, std::span<const GuessMarks> marks,
                          std::vector<Conflict>& conflicts) {
  std::vector<NoteCell> rights;
  std::vector<NoteCell> wrongs;
  const auto guess_count = static_cast<int>(marks.size());
  for (int guess = 0; guess < guess_count; ++guess) {
    const auto length = static_cast<int>(marks[guess].size());
    for (int position = 0; position < length; ++position) {
      if (marks[guess][position] == Mark::Right) {
        rights.push_back({guess, position});
      } else if (marks[guess][position] == Mark::Wrong) {
        wrongs.push_back({guess, position});
      }
    }
  }
  const auto digit = [&](const NoteCell& cell) { return guesses[cell.guess][cell.position]; };
  for (std::size_t first = 0; first < rights.size(); ++first) {
    // Starting after first takes each pair once and never a cell with itself.
    for (std::size_t second = first + 1; second < rights.size(); ++second) {
      const NoteCell& one = rights[first];
      const NoteCell& other = rights[second];
      if (one.position == other.position && digit(one) != digit(other)) {
        conflicts.push_back({ConflictKind::DigitsAtOnePlace, {one, other}});
      }
      if (one.position != other.position && digit(one) == digit(other)) {
        conflicts.push_back({ConflictKind::DigitAtTwoPlaces, {one, other}});
      }
    }
  }
  for (const NoteCell& right : rights) {
    for (const NoteCell& wrong : wrongs) {
      // Equal positions mean different guesses here, since a cell has one mark. The right cell is
      // stored first even when the wrong one is in an earlier guess.
      if (right.position == wrong.position && digit(right) == digit(wrong)) {
        conflicts.push_back({ConflictKind::RightAndWrong, {right, wrong}});
      }
    }
  }
}

}  // namespace

std::vector<Conflict> find_conflicts(std::span<const Guess> guesses,
                                     std::span<const GuessMarks> marks) {
  // Digits are looked up by the guess index of the marks, so a shorter list of guesses would be
  // read past its end.
  SAFE_PUZZLE_EXPECTS(guesses.size() == marks.size());
  std::vector<Conflict> conflicts;
  check_each_guess(marks, conflicts);
  check_across_guesses(guesses, marks, conflicts);
  // Compares the kind alone, so the sort must be stable to keep the order of finding, by guess and
  // then position, within a kind. Moving an enumerator of ConflictKind reorders the result.
  std::stable_sort(
      conflicts.begin(), conflicts.end(),
      [](const Conflict& one, const Conflict& other) { return one.kind < other.kind; });
  return conflicts;
}

std::string_view conflict_name(ConflictKind kind) noexcept {
  switch (kind) {
    case ConflictKind::TooManyRights:
      return "too-many-rights";
    case ConflictKind::NeighbourRights:
      return "neighbour-rights";
    case ConflictKind::NoPairLeft:
      return "no-pair-left";
    case ConflictKind::DigitsAtOnePlace:
      return "digits-at-one-place";
    case ConflictKind::DigitAtTwoPlaces:
      return "digit-at-two-places";
    case ConflictKind::RightAndWrong:
      break;
  }
  return "right-and-wrong";
}

}  // namespace safe_puzzle::web
