/*
 * Holds what is still open as bit sets and narrows them: bit i of a guess's set stands for entry i
 * of the pair list for the code's length, bit d of a place's set for digit d. initial_knowledge
 * sets the bits; rule_out and suppose only clear them, so a caller that may want to go back needs
 * its own copy. Neither carries the consequence over to other guesses or places. digits_allowed
 * and fit_together bring pairs and digits together and leave the state as it was.
 */
#include "reasoning/knowledge.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

// A guess with 7 at this place allows {7} when the place is among its right ones, else the nine
// other digits. Masking with ALL_DIGITS keeps the bits above digit 9 clear, which ~ alone would
// set.
DigitSet allowed_by(const Guess& guess, MatchMask places, int position) {
  const DigitSet digit = digit_bit(guess[position]);
  return has_place(places, position) ? digit : static_cast<DigitSet>(ALL_DIGITS & ~digit);
}

int pair_index_of(const Knowledge& knowledge, MatchMask places) {
  const int index = pair_index(pairs_of(knowledge), places);
  // The index becomes a shift count, and shifting by a negative number is undefined.
  SAFE_PUZZLE_EXPECTS(index >= 0 && "not a pair of places a guess may have right");
  return index;
}

// Whether the candidate names one of the state's guesses or places; pair_index checks the pair.
// Only the precondition checks call it.
[[maybe_unused]] bool belongs_to(const Knowledge& knowledge, const Candidate& candidate) {
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    return pair->guess >= 0 && static_cast<std::size_t>(pair->guess) < knowledge.pairs.size();
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  return digit.position >= 0 && digit.position < knowledge.length && digit.digit >= 0 &&
         digit.digit < DIGIT_COUNT;
}

}  // namespace

int count_of(std::uint64_t bits) noexcept { return std::popcount(bits); }

Digit first_digit(DigitSet digits) {
  SAFE_PUZZLE_EXPECTS(digits != 0);
  // {3, 5} is 40, with three zeros below its lowest set bit, hence digit 3; an empty set would
  // give the width of unsigned.
  return std::countr_zero(static_cast<unsigned>(digits));
}

MatchMask first_pair(const Knowledge& knowledge, PairSet pairs) {
  SAFE_PUZZLE_EXPECTS(pairs != 0);
  return pairs_of(knowledge).masks[static_cast<std::size_t>(std::countr_zero(pairs))];
}

Knowledge initial_knowledge(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(!guesses.empty() && have_one_length(guesses, guesses.front().length()) &&
                      holds_only_digits(guesses));
  Knowledge knowledge;
  knowledge.length = guesses.front().length();
  knowledge.guesses.assign(guesses.begin(), guesses.end());
  knowledge.pairs.assign(guesses.size(), pairs_of(knowledge).all);
  // Entries past the length stay empty, so loops over the digits must stop at the length or they
  // would take an unused entry for a dead end.
  std::fill_n(knowledge.digits.begin(), knowledge.length, ALL_DIGITS);
  return knowledge;
}

bool is_possible(const Knowledge& knowledge, const Candidate& candidate) {
  SAFE_PUZZLE_EXPECTS(belongs_to(knowledge, candidate));
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    return (knowledge.pairs[pair->guess] &
            (PairSet{1} << pair_index_of(knowledge, pair->places))) != 0;
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  return has_digit(knowledge.digits[digit.position], digit.digit);
}

void rule_out(Knowledge& knowledge, const Candidate& candidate) {
  SAFE_PUZZLE_EXPECTS(belongs_to(knowledge, candidate));
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    PairSet& pairs = knowledge.pairs[pair->guess];
    pairs = static_cast<PairSet>(pairs & ~(PairSet{1} << pair_index_of(knowledge, pair->places)));
    return;
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  DigitSet& digits = knowledge.digits[digit.position];
  digits = static_cast<DigitSet>(digits & ~digit_bit(digit.digit));
}

// An empty set is not single, so a dead end never counts as solved.
bool is_solved(const Knowledge& knowledge) {
  for (const PairSet pairs : knowledge.pairs) {
    if (!is_single(pairs)) {
      return false;
    }
  }
  return std::all_of(knowledge.digits.begin(), knowledge.digits.begin() + knowledge.length,
                     [](DigitSet digits) { return is_single(digits); });
}

std::optional<DeadEnd> find_dead_end(const Knowledge& knowledge) {
  for (std::size_t guess = 0; guess < knowledge.pairs.size(); ++guess) {
    if (knowledge.pairs[guess] == 0) {
      return DeadEnd{DeadEnd::Kind::NoPairLeft, static_cast<int>(guess)};
    }
  }
  for (int position = 0; position < knowledge.length; ++position) {
    if (knowledge.digits[position] == 0) {
      return DeadEnd{DeadEnd::Kind::NoDigitLeft, position};
    }
  }
  return std::nullopt;
}

DigitSet digits_allowed(const Knowledge& knowledge, std::span<const PairCandidate> choices,
                        int position) {
  DigitSet allowed = knowledge.digits[position];
  // Two choices right at this place with different digits leave nothing, while no choices at all
  // leave the known digits.
  for (const PairCandidate& choice : choices) {
    allowed &= allowed_by(knowledge.guesses[choice.guess], choice.places, position);
  }
  return allowed;
}

bool places_fit(std::span<const DigitSet> digits, int length) {
  SAFE_PUZZLE_EXPECTS(length >= 0 && static_cast<std::size_t>(length) <= digits.size());
  PlacesFitCheck check;
  for (int position = 0; position < length; ++position) {
    check.add(digits[position]);
  }
  return check.fits();
}

bool fit_together(const Knowledge& knowledge, std::span<const PairCandidate> choices) {
  PlacesFitCheck check;
  for (int position = 0; position < knowledge.length; ++position) {
    check.add(digits_allowed(knowledge, choices, position));
  }
  return check.fits();
}

// Intersects instead of assigning, so supposing a candidate already ruled out empties the set and
// shows as a dead end: {2, 5} supposing 5 leaves {5}, supposing 7 leaves none.
void suppose(Knowledge& knowledge, const Candidate& candidate) {
  SAFE_PUZZLE_EXPECTS(belongs_to(knowledge, candidate));
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    const int index = pair_index_of(knowledge, pair->places);
    knowledge.pairs[pair->guess] =
        static_cast<PairSet>(knowledge.pairs[pair->guess] & (PairSet{1} << index));
    return;
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  knowledge.digits[digit.position] =
      static_cast<DigitSet>(knowledge.digits[digit.position] & digit_bit(digit.digit));
}

}  // namespace safe_puzzle
