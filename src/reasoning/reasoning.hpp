#pragma once
// Solving a puzzle the way a person does: named deductions, easiest first, each a sentence a
// person can check, and the puzzle's grade from the reasoning its path needs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "puzzle/language.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

enum class Difficulty : std::uint8_t { Easy, Medium, Hard, Expert };

// "easy", "medium", "hard", "expert": the names of the command line and of JSON.
std::string_view difficulty_name(Difficulty difficulty) noexcept;
// "易", "中", "難", "極難".
std::string_view difficulty_label(Difficulty difficulty) noexcept;
std::optional<Difficulty> parse_difficulty(std::string_view name) noexcept;

// Guess `guess` (0 for A) has its right places at exactly the two positions of `places`.
struct PairCandidate {
  int guess = 0;
  MatchMask places = 0;
  friend bool operator==(const PairCandidate&, const PairCandidate&) = default;
};
// Position `position` (0 leftmost) of the code holds `digit`.
struct DigitCandidate {
  int position = 0;
  Digit digit = 0;
  friend bool operator==(const DigitCandidate&, const DigitCandidate&) = default;
};
using Candidate = std::variant<PairCandidate, DigitCandidate>;

// A cell of a guess that a step speaks of, so that a front end can point at it.
struct GuessCell {
  int guess = 0;
  int position = 0;
  friend bool operator==(const GuessCell&, const GuessCell&) = default;
};

// Where a trial ran into a contradiction: a guess left with no pair of places, or a place left
// with no digit.
struct DeadEnd {
  enum class Kind : std::uint8_t { NoPairLeft, NoDigitLeft } kind = Kind::NoPairLeft;
  int index = 0;  // the guess (0 for A) or the position (0 leftmost)
  friend bool operator==(const DeadEnd&, const DeadEnd&) = default;
};

// One deduction a person can check in their head.
struct Step {
  int level = 1;                   // 1 one guess, 2 two guesses, 3 three guesses, 4 a trial
  std::string_view rule;           // a stable ASCII id of the rule that found it
  std::vector<Candidate> removes;  // ruled out by this step
  std::vector<Candidate> fixes;    // known from this step on (may be empty)
  std::vector<GuessCell> cells;    // the cells the sentence speaks of
  // The places and digits the sentence names, in its order: the guess's digit in each of
  // `cells`, or the place a rule about places alone starts from.
  std::vector<DigitCandidate> premises;
  // The guesses the observation looks at, the one that loses candidates first; empty when it
  // looks at a place alone.
  std::vector<int> guesses;
  // A trial's assumption and where following it ran into a contradiction.
  std::optional<Candidate> assumption;
  std::optional<DeadEnd> dead_end;
};

// The step as a sentence; guesses named A, B, C..., places numbered from 1.
// Precondition: the step is as its rule finds it (a rule of the list, with the premises, guesses
// and, for a trial, the assumption and dead end that the rule's sentence speaks of).
std::string step_text(const Step& step, Language language);

struct ReasoningPath {
  Code answer{};
  std::vector<Step> steps;
  Difficulty difficulty = Difficulty::Easy;
};

// The path from the guesses to their one answer; nothing when none or several codes fit.
// Precondition: every digit of the guesses is 0 to 9.
std::optional<ReasoningPath> reason_out(std::span<const Guess> guesses);

// The grade alone, without the path and its sentences: what graded generation asks of every
// puzzle it draws. Nothing when none or several codes fit.
// Precondition: every digit of the guesses is 0 to 9.
std::optional<Difficulty> grade_guesses(std::span<const Guess> guesses);

// The same for a puzzle known to have its code as the only answer, as every built puzzle has:
// the solve that checks it is left out.
// Precondition: no code but `puzzle.code` fits the guesses; every digit is 0 to 9.
Difficulty grade_puzzle(const Puzzle& puzzle);

}  // namespace safe_puzzle
