#include <algorithm>

#include "puzzle/search.hpp"

namespace safe_puzzle::detail {

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept {
  PairTables tables;
  tables.guesses = guesses;
  tables.lane_count = std::min(guesses.size(), MAX_LANES);
  for (std::size_t lane = 0; lane < tables.lane_count; ++lane) {
    std::fill(std::begin(tables.slot_of[lane]), std::end(tables.slot_of[lane]), NOWHERE);
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      const Digit digit = guesses[lane][slot];
      tables.slot_of[lane][digit] = static_cast<std::uint8_t>(slot);
      tables.held[slot] = static_cast<DigitSet>(tables.held[slot] | digit_bit(digit));
      for (std::size_t earlier = 0; earlier < lane; ++earlier) {
        const unsigned equal = guesses[earlier][slot] == digit ? 1U << slot : 0U;
        tables.equal_slots[earlier][lane] =
            static_cast<std::uint8_t>(tables.equal_slots[earlier][lane] | equal);
        tables.equal_slots[lane][earlier] = tables.equal_slots[earlier][lane];
      }
    }
  }
  return tables;
}

}  // namespace safe_puzzle::detail
