#include "puzzle/solver.hpp"

#include <algorithm>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"

namespace safe_puzzle {

namespace detail {

LaneTables make_lane_tables(std::span<const Guess> guesses) noexcept {
  LaneTables tables;
  const std::size_t lanes = std::min(guesses.size(), MAX_LANES);
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    const GuessLanes bit = GuessLanes{1} << lane;
    tables.all |= bit;
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      tables.holds[slot][guesses[lane][slot]] |= bit;
      tables.held[slot] = static_cast<DigitSet>(tables.held[slot] | digit_bit(guesses[lane][slot]));
    }
  }
  for (int slot = CODE_LENGTH - 1; slot >= 0; --slot) {
    int most_sharing = 0;
    for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
      tables.holders[slot][digit] = std::popcount(tables.holds[slot][digit]);
      most_sharing = std::max(most_sharing, tables.holders[slot][digit]);
    }
    tables.match_capacity_from[slot] = tables.match_capacity_from[slot + 1] + most_sharing;
  }
  return tables;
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
  auto complete_shape = [&](PartialCode& slots, DigitSet used) {
    detail::complete_free_slots(tables, slots, 0, used, keep);
    return false;
  };
  PartialCode slots{};
  slots.fill(EMPTY_SLOT);
  detail::search_shapes(tables, detail::start_state(tables), slots, complete_shape);
  return {smallest.begin(), smallest.begin() + static_cast<std::ptrdiff_t>(kept)};
}

bool guess_is_still_possible(const PartialCode& partial, int depth, const Guess& guess,
                             DigitSet used) {
  const detail::LaneTables tables = detail::make_lane_tables(std::span(&guess, 1));
  detail::SearchState state = detail::start_state(tables);
  for (int slot = 0; slot < depth; ++slot) {
    detail::SearchState next;
    if (!detail::place_digit(tables, state, partial[slot], next)) {
      return false;
    }
    state = next;
  }
  // `used` may name digits beyond the filled slots; they cannot be placed either.
  for (int slot = depth; slot < CODE_LENGTH; ++slot) {
    if ((used & digit_bit(guess[slot])) != 0) {
      state.open[slot] = 0;
    }
  }
  return (tables.all & ~detail::still_possible_lanes(state)) == 0;
}

}  // namespace safe_puzzle
