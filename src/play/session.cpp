/*
 * Plays one game: start_play makes the session, and play applies one action to it in place and
 * returns what to show. A hint comes in two rungs: the first request finds a step from the known
 * facts and the player's marks and keeps it as pointed, the next tells it whole and adds its
 * removals to what is known. Once the code is found or revealed, play changes nothing more. A list
 * of actions can be written as text, parsed back and replayed from a fresh session to reach the
 * same point.
 */
#include "play/session.hpp"

#include <algorithm>

#include "puzzle/expects.hpp"
#include "puzzle/overloaded.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/deductions.hpp"

namespace safe_puzzle {

namespace {

int guess_count(const Knowledge& knowledge) { return static_cast<int>(knowledge.guesses.size()); }

// The pairs of the set that hold the place (or, with `holding` false, that do not).
PairSet pairs_with_place(const Knowledge& knowledge, PairSet pairs, int position, bool holding) {
  // Bit i of a PairSet stands for masks[i]. The loop gathers the fitting pairs of the whole list
  // and the last line keeps those in the set: if masks 0 and 1 hold the place, kept is 011, and a
  // set of 110 gives 010.
  PairSet kept = 0;
  for (int index = 0; index < pairs_of(knowledge).count; ++index) {
    if (has_place(pairs_of(knowledge).masks[index], position) == holding) {
      kept |= PairSet{1} << static_cast<unsigned>(index);
    }
  }
  return pairs & kept;
}

// What is known with the player's marks taken as true: a cell marked right is a right place of
// its guess and holds its digit there, a cell marked wrong neither.
Knowledge with_marks(Knowledge knowledge, std::span<const GuessMarks> marks) {
  // The knowledge is a copy, so marks count for one request and never enter session.known. An
  // empty span of marks leaves it as it was.
  for (int guess = 0; guess < static_cast<int>(marks.size()); ++guess) {
    for (int position = 0; position < knowledge.length; ++position) {
      const Mark mark = marks[guess][position];
      if (mark == Mark::None) {
        continue;
      }
      const bool right = mark == Mark::Right;
      const DigitSet digit = digit_bit(knowledge.guesses[guess][position]);
      // A mark narrows both views of the cell. With digits 2, 4 and 7 open and a guess of 4, right
      // leaves 4 and wrong leaves 2 and 7. A false mark could remove the answer itself, so
      // find_hint is given only marks the answer agrees with.
      knowledge.pairs[guess] = pairs_with_place(knowledge, knowledge.pairs[guess], position, right);
      DigitSet& digits = knowledge.digits[position];
      digits = static_cast<DigitSet>(right ? digits & digit : digits & ~digit);
    }
  }
  return knowledge;
}

// Whether the answer contradicts the mark on the guess's place.
bool is_wrong_mark(const Puzzle& puzzle, std::span<const GuessMarks> marks, GuessCell cell) {
  const Mark mark = marks[cell.guess][cell.position];
  const bool right = puzzle.guesses[cell.guess][cell.position] == puzzle.code[cell.position];
  return (mark == Mark::Right && !right) || (mark == Mark::Wrong && right);
}

// The first mark the answer contradicts that was not pointed out yet, guess by guess.
std::optional<HintWrongMark> wrong_mark(const Puzzle& puzzle, std::span<const GuessMarks> marks,
                                        std::span<const GuessCell> pointed_out) {
  for (int guess = 0; guess < static_cast<int>(marks.size()); ++guess) {
    for (int position = 0; position < puzzle.code.length(); ++position) {
      const GuessCell cell{guess, position};
      // The cell is enough to remember a wrong mark by, since just one of the two marks can
      // contradict the answer there. Once pointed out it is passed over, even if the player leaves
      // it standing.
      if (is_wrong_mark(puzzle, marks, cell) &&
          std::find(pointed_out.begin(), pointed_out.end(), cell) == pointed_out.end()) {
        return HintWrongMark{cell, marks[guess][position]};
      }
    }
  }
  return std::nullopt;
}

// The marks the answer agrees with; the others left off.
std::vector<GuessMarks> agreeing_marks(const Puzzle& puzzle, std::span<const GuessMarks> marks) {
  // Wrong marks already pointed out may still be on the page; they are cleared in this copy so
  // that the reasoning starts from true facts.
  std::vector<GuessMarks> kept(marks.begin(), marks.end());
  for (int guess = 0; guess < static_cast<int>(kept.size()); ++guess) {
    for (int position = 0; position < puzzle.code.length(); ++position) {
      if (is_wrong_mark(puzzle, marks, GuessCell{guess, position})) {
        kept[guess][position] = Mark::None;
      }
    }
  }
  return kept;
}

// What the knowledge says of one guess's cell, compared before and after a step to find the cells
// it settles.
enum class CellState : std::uint8_t { Open, Right, Wrong };

// Whether the guess's digit at the place is known to be the code's, known not to be, or open.
CellState cell_state(const Knowledge& knowledge, int guess, int position) {
  const Digit digit = knowledge.guesses[guess][position];
  const DigitSet digits = knowledge.digits[position];
  const PairSet pairs = knowledge.pairs[guess];
  // Either view can settle a cell. With pairs {0,1} and {0,2} left, place 0 is right and place 3
  // wrong, while place 1 is open unless the digits decide it. Wrong is tested first: with no pairs
  // left both counts are 0, and the second test alone would say right.
  if (!has_digit(digits, digit) || pairs_with_place(knowledge, pairs, position, true) == 0) {
    return CellState::Wrong;
  }
  if (digits == digit_bit(digit) || pairs_with_place(knowledge, pairs, position, false) == 0) {
    return CellState::Right;
  }
  return CellState::Open;
}

// Cells whose state differs between the two, guess by guess. A step that narrows digits or pairs
// without deciding a cell gives an empty list. Both must be about the same guesses.
std::vector<GuessCell> settled_cells(const Knowledge& before, const Knowledge& after) {
  std::vector<GuessCell> cells;
  for (int guess = 0; guess < guess_count(before); ++guess) {
    for (int position = 0; position < before.length; ++position) {
      if (cell_state(before, guess, position) != cell_state(after, guess, position)) {
        cells.push_back(GuessCell{guess, position});
      }
    }
  }
  return cells;
}

// The next step from what the hints said and the marks, with the cells it rests on and those
// it settles; nothing when hints and marks already leave one code.
std::optional<HintedStep> find_hint(const PlaySession& session, std::span<const GuessMarks> marks) {
  const Knowledge before = with_marks(session.known, marks);
  if (is_solved(before)) {
    return std::nullopt;
  }
  // The step is taken on a copy, so that `before` is still there to compare with.
  Knowledge after = before;
  std::optional<Step> step = take_path_step(after);
  SAFE_PUZZLE_EXPECTS(step.has_value());  // true marks leave a path to the only answer
  if (!step) {
    return std::nullopt;
  }
  // steps_given rises only when a step is told whole, so the pointer and the whole step carry the
  // same number: after 2 steps given, both say 3.
  HintedStep hinted{session.steps_given + 1, *step, step->cells, settled_cells(before, after)};
  return hinted;
}

// The step's removals said from now on. Whatever the marks it rested on, every removal is false
// of the answer, so what is known stays true.
// A trial's `supposing` holds only under its supposition, so it is not learnt.
void learn(Knowledge& known, const Step& step) {
  for (const Candidate& candidate : step.removes) {
    // A removal may be known already, from an earlier step or from another branch of this one; it
    // is then skipped.
    if (is_possible(known, candidate)) {
      rule_out(known, candidate);
    }
  }
  // Steps that follow from this one are learnt as well, to any depth.
  for (const Step& consequence : step.then) {
    learn(known, consequence);
  }
}

// Answers in a fixed order: a wrong mark not yet pointed out, then the pending step told whole,
// then a new step or word that the marks settle it, and the code itself once the hints alone
// determine it. A wrong mark leaves a pending step in place, so that step is told on a later
// request.
Shown ask_hint(PlaySession& session, std::span<const GuessMarks> marks) {
  if (auto wrong = wrong_mark(session.puzzle, marks, session.pointed_out)) {
    ++session.hints;
    session.pointed_out.push_back(wrong->cell);
    session.settled_by.reset();
    return *wrong;
  }
  const std::vector<GuessMarks> agreeing = agreeing_marks(session.puzzle, marks);
  std::optional<HintedStep> hinted;
  // No search is made while a step is pending or when the known facts already leave one code;
  // `hinted` then stays empty.
  if (!session.pointed && !is_solved(session.known)) {
    hinted = find_hint(session, agreeing);
    if (!hinted) {
      // Said again of the same marks, it is no new hint.
      if (session.settled_by != agreeing) {
        // An empty settled_by differs from any marks, so the first such reply counts. Asking twice
        // with the same marks adds 1 to the hints, not 2.
        ++session.hints;
        session.settled_by = agreeing;
      }
      return HintMarksSettle{};
    }
  }
  ++session.hints;
  session.settled_by.reset();
  // The pending step is told as it was found, even if the marks have changed since. The reset is
  // needed because a moved-from optional still holds a value, and the next request would tell the
  // step again.
  if (session.pointed) {
    HintedStep whole = std::move(*session.pointed);
    session.pointed.reset();
    learn(session.known, whole.step);
    ++session.steps_given;
    return HintWhole{std::move(whole)};
  }
  // A pending step and settled marks have both returned by now, so an empty `hinted` means that
  // the known facts are solved. The flag true tells this ending from giving up, which passes
  // false.
  if (!hinted) {
    session.state = PlayState::Revealed;
    return AnswerShown{session.puzzle.code, true};
  }
  // The session's copy is made first, as the move on the next line may empty `hinted`.
  session.pointed = *hinted;
  return HintPointer{std::move(*hinted)};
}

// The try is counted before the comparison, so two wrong codes and then the right one report 3
// tries. A wrong code leaves the game open and adds nothing to what is known.
Shown try_code(PlaySession& session, const Code& code) {
  ++session.tries;
  if (code != session.puzzle.code) {
    return CodeWrong{code};
  }
  session.state = PlayState::Solved;
  return CodeRight{code, session.tries, session.hints};
}

}  // namespace

// Hints need a single answer: marks are judged against the code, and find_hint expects a step
// toward it.
PlaySession start_play(const Puzzle& puzzle) {
  SAFE_PUZZLE_EXPECTS(is_only_answer(puzzle.code, puzzle.guesses));
  PlaySession session;
  session.puzzle = puzzle;
  session.known = initial_knowledge(puzzle.guesses);
  return session;
}

Shown play(PlaySession& session, const PlayAction& action) {
  if (session.state != PlayState::Playing) {
    return GameOver{};
  }
  // std::visit needs the same return type from each lambda, which is why the one for GiveUp
  // declares Shown.
  return std::visit(Overloaded{
                        [&](const TryCode& tried) { return try_code(session, tried.code); },
                        [&](const AskHint& asked) {
                          const std::size_t people = session.puzzle.guesses.size();
                          // Marks are either absent or given for each guess. Just the number of
                          // guesses is checked here; each inner list must also be as long as the
                          // code, since it is indexed by position later on.
                          SAFE_PUZZLE_EXPECTS(asked.marks.empty() || asked.marks.size() == people);
                          return ask_hint(session, asked.marks.size() == people
                                                       ? std::span<const GuessMarks>{asked.marks}
                                                       : std::span<const GuessMarks>{});
                        },
                        [&](const GiveUp&) -> Shown {
                          session.state = PlayState::Revealed;
                          return AnswerShown{session.puzzle.code, false};
                        },
                    },
                    action);
}

// shown[i] answers actions[i]. Actions after the end of the game still get an entry, GameOver, so
// the two lists have the same length.
Replayed replay(const Puzzle& puzzle, std::span<const PlayAction> actions) {
  Replayed replayed{start_play(puzzle), {}};
  replayed.shown.reserve(actions.size());
  for (const PlayAction& action : actions) {
    replayed.shown.push_back(play(replayed.session, action));
  }
  return replayed;
}

// The pairs of places still possible for the guess, from the told steps alone: the player's marks
// are not used. A set of 101 gives masks 0 and 2.
std::vector<MatchMask> open_cases(const PlaySession& session, int guess) {
  SAFE_PUZZLE_EXPECTS(guess >= 0 && guess < guess_count(session.known));
  std::vector<MatchMask> cases;
  const PairList& pairs = pairs_of(session.known);
  for (int index = 0; index < pairs.count; ++index) {
    if (has_pair(session.known.pairs[guess], index)) {
      cases.push_back(pairs.masks[index]);
    }
  }
  return cases;
}

// One word an action, with a space between: trying 1234, a hint without marks and giving up read
// "c1234 h q". parse_actions reads this form back.
std::string actions_text(std::span<const PlayAction> actions) {
  std::string text;
  for (const PlayAction& action : actions) {
    if (!text.empty()) {
      text.push_back(' ');
    }
    if (const auto* tried = std::get_if<TryCode>(&action)) {
      text.push_back('c');
      for (const Digit digit : tried->code) {
        text.push_back(static_cast<char>('0' + digit));
      }
    } else if (const auto* asked = std::get_if<AskHint>(&action)) {
      text.push_back('h');
      text.append(marks_text(asked->marks));
    } else {
      text.push_back('q');
    }
  }
  return text;
}

namespace {

// "c" and `length` different digits.
std::optional<Code> tried_code(std::string_view word, int length) {
  // The exact length is checked first, which keeps word[position + 1] within the word below.
  if (word.size() != static_cast<std::size_t>(length) + 1) {
    return std::nullopt;
  }
  Code code(length);
  DigitSet seen = 0;
  for (int position = 0; position < length; ++position) {
    const char character = word[position + 1];
    // The range is tested before the character is used as a digit. For four digits, "c1231" is
    // refused at its last character, as 1 was seen before.
    if (character < '0' || character > '9' || has_digit(seen, character - '0')) {
      return std::nullopt;
    }
    code[position] = character - '0';
    seen = static_cast<DigitSet>(seen | digit_bit(code[position]));
  }
  return code;
}

// The word must not be empty, since front() is called on it; parse_actions passes on none that is.
// A "q" with more after it matches no form and is refused.
std::optional<PlayAction> parse_action(std::string_view word, Size size) {
  if (word == "q") {
    return GiveUp{};
  }
  if (word.front() == 'c') {
    const std::optional<Code> code = tried_code(word, size.digits);
    return code ? std::optional<PlayAction>{TryCode{*code}} : std::nullopt;
  }
  if (word.front() != 'h') {
    return std::nullopt;
  }
  // A bare "h" is a request without marks; otherwise the rest must be one character for each cell
  // of the puzzle.
  if (word.size() == 1) {
    return AskHint{};
  }
  std::optional<std::vector<GuessMarks>> marks = parse_marks(
      word.substr(1), static_cast<std::size_t>(size.people), static_cast<std::size_t>(size.digits));
  return marks ? std::optional<PlayAction>{AskHint{std::move(*marks)}} : std::nullopt;
}

}  // namespace

// One bad word refuses the whole text, while an empty text gives an empty list.
std::optional<std::vector<PlayAction>> parse_actions(std::string_view text, Size size) {
  std::vector<PlayAction> actions;
  std::size_t start = 0;
  while (start < text.size()) {
    // find gives npos after the last word, which min turns into the end of the text. In "h  q" the
    // words span 0 to 1, 2 to 2 and 3 to 4; the empty one is skipped, so extra spaces do no harm.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      // No word may follow giving up, and one beyond MOST_ACTIONS is refused. Words after a right
      // code do parse, as the answer is not known here; play meets them with GameOver.
      const bool given_up = !actions.empty() && std::holds_alternative<GiveUp>(actions.back());
      if (given_up || actions.size() == MOST_ACTIONS) {
        return std::nullopt;
      }
      std::optional<PlayAction> action = parse_action(text.substr(start, end - start), size);
      if (!action) {
        return std::nullopt;
      }
      actions.push_back(std::move(*action));
    }
    start = end + 1;
  }
  return actions;
}

}  // namespace safe_puzzle
