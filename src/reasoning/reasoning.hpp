#pragma once
// Solving a puzzle the way a person does: named deductions, easiest first, each a sentence a
// person can check, and the puzzle's grade from the reasoning its path needs.
#include <array>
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

// Why a guess cannot be right at a place, or in a case, while other guesses are supposed right
// in theirs: one comparison a person makes with pencil and paper.
struct Clash {
  enum class Kind : std::uint8_t {
    OtherDigit,     // `against` is right at the same place, with another digit
    WrongThere,     // `against` has the same digit at the same place and is wrong there
    UsedElsewhere,  // `against` is right with the same digit at another place
    RightThere,     // `against` is right with the same digit at the same place: so is `cell`
    NoDigitLeft,    // with the case `places`, place `position` has no digit left
    DigitTwice,     // with the case `places`, `digit` is all that is left of two places
  } kind = Kind::OtherDigit;
  GuessCell cell;        // the cell that cannot be right; for the case kinds, the guess and a place
  GuessCell against;     // a cell of a supposed case; for DigitTwice, the second place
  MatchMask places = 0;  // the case kinds: the case of `cell.guess` that fails
  Digit digit = 0;       // the digit of `cell`; for DigitTwice, the digit of both places
  Digit against_digit = 0;   // the digit of `against`
  DigitSet digits_left = 0;  // NoDigitLeft: the digits the place could hold before the case
  friend bool operator==(const Clash&, const Clash&) = default;
};

// Under the suppositions so far, one case of the chain's middle guess and why the last guess
// then has no case left: `clashes` cover every case left to it.
struct Branch {
  MatchMask middle_places = 0;       // 0 when the step looks at two guesses
  std::vector<Digit> middle_digits;  // the middle guess's digits there
  std::vector<Clash> clashes;
  friend bool operator==(const Branch&, const Branch&) = default;
};

// Why a removed case cannot hold. Two guesses: one branch, the last guess's cases all clash
// with `supposed`. Three guesses: `narrowing` rules out the middle guess's other cases, and each
// case it keeps is a branch; one branch is a forced chain.
struct Refutation {
  PairCandidate supposed;
  int middle = -1;  // the middle guess of three, or -1
  int last = 0;     // the guess left with no case
  std::vector<Clash> narrowing;
  std::vector<Branch> branches;
  std::vector<MatchMask> last_cases;  // the cases left to the last guess, when at most four
  friend bool operator==(const Refutation&, const Refutation&) = default;
};

// What a sentence shows besides the step's premises, found with the step.
struct StepReason {
  // The cases left to the step's first guess before it, when there are at most four.
  std::vector<MatchMask> cases;
  // Two or three guesses: one per removed case, in the order of `removes`.
  std::vector<Refutation> refutations;
  friend bool operator==(const StepReason&, const StepReason&) = default;
};

// The rules a person uses, easiest first; reasoning/rule_table.cpp holds each one's names,
// level, finder and sentence.
enum class RuleId : std::uint8_t {
  RepeatedDigit,
  DigitTaken,
  DigitRuledOut,
  KnownDigit,
  RightInEveryCase,
  WrongInEveryCase,
  Counting,
  TwoGuesses,
  Split,
  ThreeGuesses,
  Trial,
};

// Why one largest group of a place and one of its right neighbour cannot both be right: a guess
// in both (a guess is never right at two neighbouring places), or one digit for both places.
struct NeighbourClash {
  Digit digit = 0;       // of the group at the first place
  Digit next_digit = 0;  // of the group at the second
  int guess = -1;        // the guess in both groups, or -1 when the two digits are one
  friend bool operator==(const NeighbourClash&, const NeighbourClash&) = default;
};

// Two neighbouring places whose largest groups cannot all be right together, one clash for each
// combination of a largest group of each: together they hold fewer right guesses than their
// largest groups, at most as many as the two digits that most guesses show there.
struct NeighbourBound {
  int position = 0;        // the first of the two places (0 leftmost)
  int largest_groups = 0;  // the sizes of the two places' largest groups, added
  int most_right = 0;      // the two places together
  int fewest_right = 0;    // the two places together, by the count
  std::vector<NeighbourClash> clashes;
  // The digits the two places keep by the count: those of a combination that holds
  // `fewest_right` right guesses.
  DigitSet digits_left = 0;
  DigitSet next_digits_left = 0;
  friend bool operator==(const NeighbourBound&, const NeighbourBound&) = default;
};

// What a count of right places states: the guesses' right places in all, how many the places
// can hold at most (each place as many as its largest group of guesses showing one digit
// there, `largest_sum` in all, less what each pair of neighbours of `neighbours` saves), and so
// the fewest right guesses each place holds: its largest group less the difference of the two
// (at least 0); for a place of a pair of neighbours, the pair's fewest less what its neighbour
// holds at most.
struct Tally {
  int places = 0;  // the code's
  int right_places = 0;
  int largest_sum = 0;
  int most_right = 0;
  std::array<int, MAX_CODE_LENGTH> fewest_right{};  // the first `places` entries
  std::vector<NeighbourBound> neighbours;           // from left to right, no place in two
  friend bool operator==(const Tally&, const Tally&) = default;
};

struct Step;

// One way of a split on a place: the place supposed to hold `digit`, and the steps of the rules
// up to two guesses that follow, to a contradiction or to where they stop.
struct SplitBranch {
  Digit digit = 0;
  std::vector<Step> steps;
  std::optional<DeadEnd> dead_end;
  int checks = 0;  // the checks of its steps (see grade.hpp)
};

// One deduction a person can check in their head.
struct Step {
  int level = 1;  // 1 one guess or a count, 2 two guesses, 3 three guesses or a split, 4 a trial
  RuleId rule = RuleId::RepeatedDigit;
  std::vector<Candidate> removes;  // ruled out by this step's own observation
  std::vector<Candidate> fixes;    // known from its own removals on (may be empty)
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
  // A trial: what trial_checks gives for its assumption in the state it was found in (see
  // grade.hpp), worked out as the trial followed it, so that weighing it needs no second walk.
  std::optional<int> checks;
  // A count of right places: what it counted.
  std::optional<Tally> tally;
  // What follows at once from the step's removals, in order, each with its own rule, removals,
  // fixes and sentence: for a step of the path its one-guess consequences. All a step does is
  // the union of its own removals and these.
  std::vector<Step> then;
  // A trial's chain followed from the assumption up to the contradiction: true only under the
  // assumption, so none of it is done; empty for every other rule.
  std::vector<Step> supposing;
  // What the sentence shows of why (see StepReason).
  StepReason reason;
  // A split on a place: each digit the place may hold, followed in turn. The step removes the
  // digits whose way ends in a contradiction and whatever every other way removes; like a
  // trial's chain, the branches' steps hold only under their supposition.
  std::vector<SplitBranch> branches;
};

// The rule's short name a person can learn: "數位置", "兩人對照", ... or "Counting places", ...
std::string_view rule_name(const Step& step, Language language);
// The rule's stable ASCII id, as JSON writes it: "counting", "two-guesses", ...
std::string_view rule_ascii_id(const Step& step);

// The step as a sentence; guesses named A, B, C..., places numbered from 1.
// Precondition: the step is as its rule finds it (a rule of the list, with the premises, guesses
// and, for a trial, the assumption and dead end that the rule's sentence speaks of).
std::string step_text(const Step& step, Language language);

// The step's `supposing` and `then` as lines under it: each entry "- " and its sentence after
// `indent`, its own lines two spaces deeper.
std::string then_text(const Step& step, Language language, const std::string& indent = "  ");

// How much of a step's consequences its text writes: each on its own line, or one line with
// what they settle.
enum class Detail : std::uint8_t { Brief, Full };

// What the step's consequences settle, facts its own sentence states left out: "So place 3 is 7
// (1, 3 and 9 ruled out); D is right at places 1 and 3." Empty when they settle nothing new.
// For a trial, whose chain holds only under its supposition, what the supposition leads to:
// "Following it: place 3 is 7, ...".
std::string settled_text(const Step& step, Language language);

// The step's sentence and the lines under it, each ending in a newline: with Detail::Full its
// `then_text`, with Detail::Brief its `settled_text` as "  - " and the line, when there is one.
std::string step_body(const Step& step, Language language, Detail detail);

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
