#include <algorithm>

#include "puzzle/search.hpp"

namespace safe_puzzle::detail {

namespace {

// Per slot, the pairs that cover it.
constexpr std::array<PairSet, CODE_LENGTH> PAIRS_COVERING = [] {
  std::array<PairSet, CODE_LENGTH> covering{};
  for (int pair = 0; pair < PAIR_COUNT; ++pair) {
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      if ((MATCH_PAIRS[pair] >> slot) & 1U) {
        covering[slot] = static_cast<PairSet>(covering[slot] | (1U << pair));
      }
    }
  }
  return covering;
}();

// Per set of slots, the pairs that cover none of them.
constexpr std::array<PairSet, 1U << CODE_LENGTH> PAIRS_AVOIDING = [] {
  std::array<PairSet, 1U << CODE_LENGTH> avoiding{};
  for (unsigned slots = 0; slots < avoiding.size(); ++slots) {
    for (int pair = 0; pair < PAIR_COUNT; ++pair) {
      if ((MATCH_PAIRS[pair] & slots) == 0) {
        avoiding[slots] = static_cast<PairSet>(avoiding[slots] | (1U << pair));
      }
    }
  }
  return avoiding;
}();

constexpr int NOWHERE = CODE_LENGTH;

// The pairs of `later` that hold together with each pair of `earlier`: the slot digits the two
// pairs fix must agree, be distinct elsewhere, and match neither guess outside its own pair.
void table_allowed_pairs(const Guess& earlier, const Guess& later, PairSet (&allowed)[PAIR_COUNT]) {
  unsigned equal_slots = 0;
  std::array<int, DIGIT_COUNT> slot_in_later;
  slot_in_later.fill(NOWHERE);
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    equal_slots |= static_cast<unsigned>(earlier[slot] == later[slot]) << slot;
    slot_in_later[later[slot]] = slot;
  }
  for (int pair = 0; pair < PAIR_COUNT; ++pair) {
    // Where the guesses agree, both pairs take the slot or neither does.
    unsigned pairs = PAIRS_AVOIDING[equal_slots & ~unsigned{MATCH_PAIRS[pair]}];
    for (unsigned slots = MATCH_PAIRS[pair]; slots != 0; slots &= slots - 1) {
      const int slot = std::countr_zero(slots);
      // Where they differ, the slot holds this pair's digit, so `later` cannot match there.
      pairs &= ((equal_slots >> slot) & 1U) != 0 ? PAIRS_COVERING[slot] : ~PAIRS_COVERING[slot];
      // Nor can `later` match this digit anywhere else.
      const int elsewhere = slot_in_later[earlier[slot]];
      if (elsewhere != slot && elsewhere != NOWHERE) {
        pairs &= ~unsigned{PAIRS_COVERING[elsewhere]};
      }
    }
    allowed[pair] = static_cast<PairSet>(pairs);
  }
}

}  // namespace

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept {
  PairTables tables;
  tables.guesses = guesses;
  tables.lane_count = std::min(guesses.size(), MAX_LANES);
  for (std::size_t earlier = 0; earlier < tables.lane_count; ++earlier) {
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      tables.held[slot] = static_cast<DigitSet>(tables.held[slot] | digit_bit(guesses[earlier][slot]));
    }
    for (std::size_t later = earlier + 1; later < tables.lane_count; ++later) {
      PairSet allowed[PAIR_COUNT];
      table_allowed_pairs(guesses[earlier], guesses[later], allowed);
      for (int pair = 0; pair < PAIR_COUNT; ++pair) {
        tables.allowed[earlier][pair][later] = allowed[pair];
      }
    }
  }
  return tables;
}

}  // namespace safe_puzzle::detail
