#include "puzzle/solver.hpp"

#include <algorithm>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"

namespace safe_puzzle {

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
  detail::PairTables tables = detail::make_pair_tables(guesses);
  auto complete_shape = [&](PartialCode& slots, DigitSet used) {
    detail::complete_free_slots(tables, slots, 0, used, keep);
    return false;
  };
  detail::search_shapes(tables, complete_shape);
  return {smallest.begin(), smallest.begin() + static_cast<std::ptrdiff_t>(kept)};
}

}  // namespace safe_puzzle
