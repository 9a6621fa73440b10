#pragma once
// What a person knows part way through a puzzle: for each guess the sets of places that may
// still be its right ones, for each place the digits it may still hold.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "puzzle/pairs.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

inline constexpr DigitSet ALL_DIGITS = static_cast<DigitSet>((1U << DIGIT_COUNT) - 1U);

struct Knowledge {
  std::vector<Guess> guesses;
  std::vector<PairSet> pairs;  // per guess, the pairs it may still have, of its length's list
  // Per place, the digits it may still hold: the first `length` entries.
  std::array<DigitSet, MAX_CODE_LENGTH> digits{};
  int length = 0;  // the places of the code
};

// The pairs of places of the knowledge's length, which its pair sets index.
inline const PairList& pairs_of(const Knowledge& knowledge) noexcept {
  return pairs_of_length(knowledge.length);
}

// Nothing known yet: every pair for every guess, every digit for every place.
// Precondition: at least one guess, all of one length 4 to 10.
Knowledge initial_knowledge(std::span<const Guess> guesses);

// Precondition for both: the candidate is one of the state's, a pair of its length for one of
// its guesses or a digit 0 to 9 for a place.
bool is_possible(const Knowledge& knowledge, const Candidate& candidate);
void rule_out(Knowledge& knowledge, const Candidate& candidate);

// What a supposition leaves: a guess right at the pair alone, or a place holding the digit alone.
// The one way the solver, its reasons, the grade and the tests suppose a case.
// Precondition: as for rule_out.
void suppose(Knowledge& knowledge, const Candidate& candidate);

// One pair left for every guess and one digit for every place.
bool is_solved(const Knowledge& knowledge);
// Where nothing is left: the first guess without a pair, else the first place without a digit.
std::optional<DeadEnd> find_dead_end(const Knowledge& knowledge);

// Whether guesses may have the given pairs all at once, as far as a person checks it: every
// place keeps a digit allowed by what is known and by every one of them (a right place holds
// the guess's digit, any other place does not), and no digit is left as the only one of two
// places. A necessary condition, never a sufficient one: it never rules out the answer.
bool fit_together(const Knowledge& knowledge, std::span<const PairCandidate> choices);
// places_fit's check gathered place by place, without a branch and without one place's result
// waiting for the last's: the searches' innermost test. The digits left alone at a place are
// added up as well as joined, and their sum equals their union exactly when no digit comes
// twice, as a sum of bits has a carry wherever two are the same: places left {4}, {5} and {4}
// add up to 16 + 32 + 16 = 64 but join into 48.
struct PlacesFitCheck {
  bool empty = false;
  unsigned sum = 0;
  unsigned joined = 0;

  constexpr void add(unsigned digits) noexcept {
    empty |= digits == 0;
    const unsigned single = (digits & (digits - 1)) == 0 ? digits : 0U;
    sum += single;
    joined |= single;
  }
  constexpr bool fits() const noexcept { return !empty && sum == joined; }
};
static_assert([] {
  PlacesFitCheck check;
  for (const unsigned digits : {1U << 4U, 1U << 5U, 1U << 4U}) {
    check.add(digits);
  }
  return check.sum == 64 && check.joined == 48 && !check.fits();
}());

// The check fit_together makes, on the digits each place keeps: no place left empty, no digit
// left as the only one of two places. The first `length` entries count.
bool places_fit(std::span<const DigitSet> digits, int length);
// The digits place `position` may hold by what is known and by every one of the choices.
DigitSet digits_allowed(const Knowledge& knowledge, std::span<const PairCandidate> choices,
                        int position);

constexpr bool has_place(MatchMask mask, int position) noexcept {
  return ((mask >> static_cast<unsigned>(position)) & 1U) != 0;
}
// Whether the set holds pair `index` of its length's list.
constexpr bool has_pair(PairSet pairs, int index) noexcept {
  return ((pairs >> static_cast<unsigned>(index)) & 1U) != 0;
}
constexpr bool has_digit(DigitSet digits, Digit digit) noexcept {
  return (digits & digit_bit(digit)) != 0;
}
constexpr bool is_single(std::uint64_t bits) noexcept {
  return bits != 0 && (bits & (bits - 1)) == 0;
}
int count_of(std::uint64_t bits) noexcept;
// The lowest digit of the set. Precondition: the set is not empty.
Digit first_digit(DigitSet digits);
// The places of the first pair of the set. Precondition: the set is not empty.
MatchMask first_pair(const Knowledge& knowledge, PairSet pairs);

}  // namespace safe_puzzle
