/*
 * Precomputes, for every ordered couple of searched guesses, which position pairs can hold
 * together, so the search only intersects bit sets. make_pair_tables takes the guesses in order,
 * notes what each allows on its own, then compares it with all earlier ones through table_matches.
 * That helper reads the length, pair list and avoiding table out of the half-built tables, so
 * these are set before the loop.
 */
#include "puzzle/detail/search.hpp"
#include "puzzle/expects.hpp"

namespace safe_puzzle::detail {

namespace {

// Per digit, the positions where `guess` holds it (several when the guess repeats it).
std::array<unsigned, DIGIT_COUNT> positions_of_digits(const Guess& guess) {
  std::array<unsigned, DIGIT_COUNT> positions{};
  for (int position = 0; position < guess.length(); ++position) {
    // A repeated digit gathers several bits: with 1 at positions 0 and 2, entry 1 is 0b101.
    positions[guess[position]] |= 1U << position;
  }
  return positions;
}

// What a match of `earlier` at each position allows for `later`.
void table_matches(const PairTables& tables, const Guess& earlier, const Guess& later,
                   PairSet (&with_match_at)[MAX_CODE_LENGTH]) {
  const std::array<unsigned, DIGIT_COUNT> in_later = positions_of_digits(later);
  for (int position = 0; position < tables.length; ++position) {
    const unsigned here = 1U << position;
    const unsigned same_digit = in_later[earlier[position]];
    const PairSet covering = tables.pairs->covering[position];
    const PairSet pairs = (same_digit & here) != 0 ? covering : ~covering;
    // Masking out `here` matters when both guesses agree at it: avoiding it as well would
    // contradict `covering` and leave no pair. Example: earlier 0123456, later 0789123, position
    // 1. Later holds that 1 at position 4, so the pairs left take neither 1 nor 4. Bits past the
    // list's end do no harm, as the search starts from own_pairs and only narrows it.
    with_match_at[position] = pairs & tables.avoiding[same_digit & ~here];
  }
}

// The pairs whose two digits differ: a code holds each digit once.
PairSet pairs_of_distinct_digits(const PairList& list, const Guess& guess) {
  PairSet pairs = 0;
  for (int pair = 0; pair < list.count; ++pair) {
    const auto& [first, second] = list.positions[pair];
    // The shifted one is a PairSet because ten positions give 36 pairs, past the width of a 32-bit
    // unsigned.
    pairs |= guess[first] != guess[second] ? PairSet{1} << pair : 0U;
  }
  return pairs;
}

}  // namespace

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept {
  SAFE_PUZZLE_EXPECTS(!guesses.empty() && have_one_length(guesses, guesses.front().length()) &&
                      holds_only_digits(guesses));
  PairTables tables;
  tables.length = guesses.front().length();
  tables.pairs = &pairs_of_length(tables.length);
  tables.avoiding = pairs_avoiding_table(tables.length).data();
  // Only a view is kept, so the caller's guesses must outlive the tables.
  tables.guesses = guesses;
  tables.searched_count = std::min(guesses.size(), MAX_SEARCHED_GUESSES);
  for (std::size_t index = 0; index < tables.searched_count; ++index) {
    const Guess& guess = guesses[index];
    tables.own_pairs[index] = pairs_of_distinct_digits(*tables.pairs, guess);
    for (int position = 0; position < tables.length; ++position) {
      tables.guessed_at[position] =
          static_cast<DigitSet>(tables.guessed_at[position] | digit_bit(guess[position]));
    }
    // Only entries with earlier < index are filled, which suffices because the search picks in
    // guess order and looks ahead only.
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      unsigned equal = 0;
      for (int position = 0; position < tables.length; ++position) {
        equal |= guesses[earlier][position] == guess[position] ? 1U << position : 0U;
      }
      tables.equal_positions[earlier][index] = static_cast<MatchMask>(equal);
      table_matches(tables, guesses[earlier], guess, tables.with_match_at[earlier][index]);
    }
  }
  return tables;
}

}  // namespace safe_puzzle::detail
