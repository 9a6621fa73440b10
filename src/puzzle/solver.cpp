#include "puzzle/solver.hpp"

#include <algorithm>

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
    }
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

std::vector<Code> solve_guesses(std::span<const Guess> guesses) {
  std::vector<Code> solutions;
  solutions.reserve(SOLUTION_CAP);
  const detail::LaneTables tables = detail::make_lane_tables(guesses);
  Code code{};
  auto keep = [&](const Code& found) {
    if (fits_guesses_beyond_lanes(found, guesses)) {
      solutions.push_back(found);
    }
    return solutions.size() >= SOLUTION_CAP;
  };
  detail::search(tables, detail::start_state(tables), code, keep);
  return solutions;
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
