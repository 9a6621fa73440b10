#pragma once
// One game of one puzzle, the same on the command line and on the page: the player tries codes,
// asks for hints and may give up; each action gives what the front end shows. A game is its
// puzzle and the list of the player's actions: replaying them rebuilds it exactly.
//
// Hints come in rungs: the first press points at a step (the guesses and places to look at,
// and the rule's name), the next gives the whole step with its reason. A hint starts from what
// the player has marked: a mark the answer contradicts is pointed out first, once; then the
// step is found with the marks the answer agrees with taken as known, so it is never a step
// whose result is already marked, and a wrong mark left on the board never holds the hints
// back. Each press that gives something counts as a hint: only the same "your marks settle it"
// asked again with the same marks does not. Once every step is given, the next press shows the
// answer and ends the game, as giving up does: a game whose answer is on screen has nothing
// left to find, and the page and the command line end it alike.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "play/marks.hpp"
#include "puzzle/types.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// What the player does.
struct TryCode {
  Code code{};
  friend bool operator==(const TryCode&, const TryCode&) = default;
};
struct AskHint {
  // The marks on the board when the hint was asked; none for a front end without marks.
  std::vector<GuessMarks> marks;
  friend bool operator==(const AskHint&, const AskHint&) = default;
};
struct GiveUp {
  friend bool operator==(const GiveUp&, const GiveUp&) = default;
};
using PlayAction = std::variant<TryCode, AskHint, GiveUp>;

// A hint's step with the cells a front end highlights: those its sentence rests on, and those
// whose right or wrong it settles (not counting cells the player had already marked).
struct HintedStep {
  std::size_t number = 1;  // the step's number among the steps given, from 1
  Step step;
  std::vector<GuessCell> rests_on;
  std::vector<GuessCell> changes;
};

// What an action shows.
struct CodeWrong {
  Code code{};
};
struct CodeRight {
  Code code{};
  std::size_t tries = 0;
  std::size_t hints = 0;
};
struct HintPointer {  // the first rung: where to look
  HintedStep hinted;
};
struct HintWhole {  // the second rung: the whole step with its reason
  HintedStep hinted;
};
struct HintWrongMark {  // a mark the answer contradicts
  GuessCell cell;
  Mark mark = Mark::Right;
};
struct HintMarksSettle {};  // the player's marks already leave one code
struct AnswerShown {
  Code code{};
  bool by_hint = false;  // the press after the last step, rather than giving up
};
struct GameOver {};  // an action after the game has ended: nothing changes
using Shown = std::variant<CodeWrong, CodeRight, HintPointer, HintWhole, HintWrongMark,
                           HintMarksSettle, AnswerShown, GameOver>;

enum class PlayState : std::uint8_t { Playing, Solved, Revealed };

struct PlaySession {
  Puzzle puzzle;
  Knowledge known;                    // what the steps given so far have said
  std::optional<HintedStep> pointed;  // pointed at by the last hint, its whole still to give
  std::size_t tries = 0;
  std::size_t hints = 0;               // hints given
  std::size_t steps_given = 0;         // steps given whole
  std::vector<GuessCell> pointed_out;  // the wrong marks pointed out, each once
  // The marks that were last said to settle the code, while no other hint came after.
  std::optional<std::vector<GuessMarks>> settled_by;
  PlayState state = PlayState::Playing;
};

// A new game. Precondition: the puzzle's code is the only one that fits its guesses.
PlaySession start_play(const Puzzle& puzzle);

// The action applied to the game, and what it shows.
// Precondition: an AskHint's marks are none or one per guess.
Shown play(PlaySession& session, const PlayAction& action);

struct Replayed {
  PlaySession session;
  std::vector<Shown> shown;  // one per action
};

// The game after `actions`, each action's view beside it: equal to playing them one by one.
// Precondition: as for start_play and play.
Replayed replay(const Puzzle& puzzle, std::span<const PlayAction> actions);

// The guess's pairs of places still open after the steps given, in the order of PAIRS.
std::vector<MatchMask> open_cases(const PlaySession& session, int guess);

// The most actions a game read back holds: far more than a game takes (two hints a step, a
// code a try), and a saved game of the page stays a few tens of kilobytes.
constexpr std::size_t MOST_ACTIONS = 1000;

// The actions as text, one word each, separated by spaces: "c5208146" a code tried, "h" a hint
// (followed by the marks' text when it had marks), "q" giving up. Nothing from parse_actions
// when a word is none of these, marks are not one per guess, there are more than MOST_ACTIONS
// words, or a word follows giving up (a game given up takes nothing more). Every word has a
// fixed length, so no word of a saved game is longer than a hint with its marks.
std::string actions_text(std::span<const PlayAction> actions);
std::optional<std::vector<PlayAction>> parse_actions(std::string_view text, Size size);

}  // namespace safe_puzzle
