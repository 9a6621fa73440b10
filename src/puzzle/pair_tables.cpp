/*
 * Builds tables that tell, for each guess and every earlier one, which pairs of slots stay
 * possible after a match. The outer loop gathers the digits held per slot, the inner one records
 * where two guesses agree and lets table_matches fill the rest.
 */
#include <algorithm>

#include "puzzle/search.hpp"

namespace safe_puzzle::detail {

namespace {

// One past the last slot, so it equals no real slot; it must not index PAIRS_COVERING, hence the
// test before the second look-up.
constexpr int NOWHERE = CODE_LENGTH;

// What a match of `earlier` at each slot allows for `later`.
void table_matches(const Guess& earlier, const Guess& later,
                   PairSet (&with_match_at)[CODE_LENGTH]) {
  std::array<int, DIGIT_COUNT> slot_in_later;
  slot_in_later.fill(NOWHERE);
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    slot_in_later[later[slot]] = slot;
  }
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    const int elsewhere = slot_in_later[earlier[slot]];
    // If earlier has a digit at slot 2 and later has it at 4, the pairs left cover neither; if
    // both have it at 2, they must cover 2.
    unsigned pairs = elsewhere == slot ? PAIRS_COVERING[slot] : ~unsigned{PAIRS_COVERING[slot]};
    if (elsewhere != slot && elsewhere != NOWHERE) {
      pairs &= ~unsigned{PAIRS_COVERING[elsewhere]};
    }
    with_match_at[slot] = static_cast<PairSet>(pairs);
  }
}

}  // namespace

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept {
  PairTables tables;
  tables.guesses = guesses;
  // Guesses past MAX_LANES get no table entries.
  tables.lane_count = std::min(guesses.size(), MAX_LANES);
  for (std::size_t lane = 0; lane < tables.lane_count; ++lane) {
    const Guess& guess = guesses[lane];
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      tables.held[slot] = static_cast<DigitSet>(tables.held[slot] | digit_bit(guess[slot]));
    }
    for (std::size_t earlier = 0; earlier < lane; ++earlier) {
      unsigned equal = 0;
      for (int slot = 0; slot < CODE_LENGTH; ++slot) {
        equal |= guesses[earlier][slot] == guess[slot] ? 1U << slot : 0U;
      }
      tables.equal_slots[earlier][lane] = static_cast<std::uint8_t>(equal);
      table_matches(guesses[earlier], guess, tables.with_match_at[earlier][lane]);
    }
  }
  return tables;
}

}  // namespace safe_puzzle::detail
