#pragma once
// Why guesses have the answers they have: how a code stands against each guess, where the one
// answer matches each guess, which few guesses already leave no code, how many codes fit.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "puzzle/types.hpp"

namespace safe_puzzle {

// How a code stands against one guess, from the positions where both hold the same digit.
enum class FitVerdict {
  Fits,                 // two positions, not neighbours
  TooFewMatches,        // none or one
  TooManyMatches,       // three or more
  NeighbouringMatches,  // two, next to each other
};

struct GuessFit {
  MatchMask matches = 0;  // the positions where code and guess hold the same digit
  FitVerdict verdict = FitVerdict::Fits;

  friend bool operator==(const GuessFit&, const GuessFit&) = default;
};

GuessFit judge_guess(const Code& code, const Guess& guess) noexcept;

// The positions of a mask, counted from 0, in ascending order.
std::vector<int> positions_of(MatchMask mask);

// Where `code` matches each guess, in the guesses' order.
std::vector<MatchMask> matches_of(const Code& code, std::span<const Guess> guesses);

// A smallest group of guesses that has no common code, as ascending indices into `guesses`;
// of several groups of that size, the first in lexicographic order. Nothing when some code
// fits every guess. A group holds the first copy of a repeated guess, never a later one.
// Cost: one search of all the guesses, then groups by size, one search each. For n different
// guesses whose smallest group has k of them, that is up to C(n,1) + ... + C(n,k) searches, 2^n
// at worst: finding a smallest group is a set cover problem. As each guess leaves about one
// code in eleven, groups of unrelated guesses mostly hold four or five, and the first turns up
// early among those of its size (bench/ measures it against a brute-force solve).
// Precondition: every digit of the guesses is 0 to 9.
std::optional<std::vector<std::size_t>> smallest_conflict(std::span<const Guess> guesses);

// Exactly one code fits; per guess, in the guesses' order, the two positions where it matches.
struct OneAnswer {
  Code code{};
  std::vector<MatchMask> matches;

  friend bool operator==(const OneAnswer&, const OneAnswer&) = default;
};

// No code fits: a smallest group of guesses without a common code (see smallest_conflict).
struct NoAnswer {
  std::vector<std::size_t> conflict;

  friend bool operator==(const NoAnswer&, const NoAnswer&) = default;
};

// More than one code fits: how many, and the two smallest.
struct SeveralAnswers {
  std::size_t count = 0;
  std::array<Code, SOLUTION_CAP> smallest{};

  friend bool operator==(const SeveralAnswers&, const SeveralAnswers&) = default;
};

using Explanation = std::variant<OneAnswer, NoAnswer, SeveralAnswers>;

// The answer to the guesses with its reason. The cost is one solve, and for no answer that of
// smallest_conflict, for several that of counting every code that fits.
// Precondition: every digit of the guesses is 0 to 9.
Explanation explain_guesses(std::span<const Guess> guesses);

}  // namespace safe_puzzle
