#include "puzzle/solver.hpp"

#include <algorithm>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"

namespace safe_puzzle {

namespace detail {

LaneTables make_lane_tables(std::span<const Guess> guesses) noexcept {
  LaneTables tables;
  tables.guesses = guesses;
  tables.lane_count = std::min(guesses.size(), MAX_LANES);
  for (std::size_t lane = 0; lane < tables.lane_count; ++lane) {
    const auto bit = static_cast<GuessLanes>(1U << lane);
    tables.all = static_cast<GuessLanes>(tables.all | bit);
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      const Digit digit = guesses[lane][slot];
      tables.holds[digit] |= SlotLanes{bit} << slot_shift(slot);
      tables.slot_of[digit] |= LaneSlots{1U << static_cast<unsigned>(slot)} << (8U * lane);
      tables.held[slot] = static_cast<DigitSet>(tables.held[slot] | digit_bit(digit));
    }
  }
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    int most_sharing = 0;
    for (const SlotLanes lanes : tables.holds) {
      most_sharing = std::max(most_sharing, count_bits(lanes_at(lanes, slot)));
    }
    for (int sharing = 0; sharing < most_sharing; ++sharing) {
      tables.sharing_at_least[sharing] |= 1U << static_cast<unsigned>(slot);
    }
  }
  return tables;
}

ShapeState start_shape(const LaneTables& tables) noexcept {
  ShapeState state;
  state.matches_lacking = REQUIRED_MATCHES * static_cast<int>(tables.lane_count);
  return state;
}

}  // namespace detail

namespace {

// Guesses past the lanes of the search only take part in the final check of each code.
bool fits_guesses_beyond_lanes(const Code& code, std::span<const Guess> guesses) {
  if (guesses.size() <= detail::MAX_LANES) {
    return true;
  }
  return std::all_of(guesses.begin() + detail::MAX_LANES, guesses.end(),
                     [&code](const Guess& guess) { return guess_fits_code(code, guess); });
}

}  // namespace

// Shapes do not come in the order of their codes, so every shape is visited and the smallest
// codes kept; within a shape codes come in ascending order, so a shape stops at the first code
// that cannot make the cut.
std::vector<Code> solve_guesses(std::span<const Guess> guesses) {
  std::array<Code, SOLUTION_CAP> smallest{};
  std::size_t kept = 0;
  auto keep = [&](const Code& code) {
    if (kept == SOLUTION_CAP && !(code < smallest[kept - 1])) {
      return true;
    }
    if (fits_guesses_beyond_lanes(code, guesses)) {
      std::size_t place = kept < SOLUTION_CAP ? kept++ : kept - 1;
      for (; place > 0 && code < smallest[place - 1]; --place) {
        smallest[place] = smallest[place - 1];
      }
      smallest[place] = code;
    }
    return false;
  };
  const detail::LaneTables tables = detail::make_lane_tables(guesses);
  auto complete_shape = [&](const detail::ShapeState& shape) {
    PartialCode slots = shape.slots;
    detail::complete_free_slots(tables, slots, 0, shape.used, keep);
    return false;
  };
  detail::search_shapes(tables, detail::start_shape(tables), 0, complete_shape);
  return {smallest.begin(), smallest.begin() + static_cast<std::ptrdiff_t>(kept)};
}

bool guess_is_still_possible(const PartialCode& partial, int depth, const Guess& guess,
                             DigitSet used) {
  const detail::LaneTables tables = detail::make_lane_tables(std::span(&guess, 1));
  detail::ShapeState state = detail::start_shape(tables);
  for (int slot = 0; slot < depth; ++slot) {
    if (!detail::claim_slot(tables, state, slot, partial[slot])) {
      return false;
    }
  }
  // `used` may name digits beyond the filled slots; they cannot be placed either.
  for (unsigned digits = used; digits != 0; digits &= digits - 1) {
    state.closed |= tables.holds[std::countr_zero(digits)];
  }
  return (tables.all & ~detail::still_possible_lanes(state)) == 0;
}

}  // namespace safe_puzzle
