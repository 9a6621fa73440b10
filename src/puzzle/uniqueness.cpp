// The puzzle builders ask one question thousands of times per puzzle: is the drawn code the
// only one that fits? Almost always it is not, so the answer is "no" as soon as any other
// fitting code turns up, and the likeliest ones are tried before the full search.
#include <algorithm>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"
#include "puzzle/solver.hpp"

namespace safe_puzzle {

namespace {

// Another code that differs from `code` in one slot (an unused digit put there) or in two
// slots (their digits swapped) fits the guesses whenever every guess keeps a fitting match
// mask; with only two matches per guess this is how a second answer usually shows.
bool near_code_also_fits(const Code& code, std::span<const Guess> guesses) {
  DigitSet used = 0;
  for (const Digit digit : code) {
    used = static_cast<DigitSet>(used | digit_bit(digit));
  }
  auto fits_all = [&](const Code& other) {
    return std::all_of(guesses.begin(), guesses.end(),
                       [&other](const Guess& guess) { return guess_fits_code(other, guess); });
  };
  Code other = code;
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    for (unsigned unused = detail::ALL_DIGITS & ~used; unused != 0; unused &= unused - 1) {
      other[slot] = static_cast<Digit>(std::countr_zero(unused));
      if (fits_all(other)) {
        return true;
      }
    }
    other[slot] = code[slot];
  }
  for (int first = 0; first < CODE_LENGTH; ++first) {
    for (int second = first + 1; second < CODE_LENGTH; ++second) {
      std::swap(other[first], other[second]);
      const bool fits = fits_all(other);
      std::swap(other[first], other[second]);
      if (fits) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool is_only_answer(const Code& code, std::span<const Guess> guesses) {
  const bool code_fits = std::all_of(guesses.begin(), guesses.end(), [&code](const Guess& guess) {
    return guess_fits_code(code, guess);
  });
  if (!code_fits || near_code_also_fits(code, guesses)) {
    return false;
  }
  detail::LaneTables tables = detail::make_lane_tables(guesses);
  // Other answers mostly share much of the code's shape: look near it first.
  for (std::size_t lane = 0; lane < tables.lane_count; ++lane) {
    tables.try_first[lane] = match_mask(code, guesses[lane]);
  }
  auto is_other_answer = [&](const Code& found) {
    return found != code && std::all_of(guesses.begin(), guesses.end(), [&found](const Guess& g) {
             return guess_fits_code(found, g);
           });
  };
  auto shape_has_other_answer = [&](const detail::ShapeState& shape) {
    PartialCode slots = shape.slots;
    return detail::complete_free_slots(tables, slots, 0, shape.used, is_other_answer);
  };
  return !detail::search_shapes(tables, detail::start_shape(tables), 0, shape_has_other_answer);
}

}  // namespace safe_puzzle
