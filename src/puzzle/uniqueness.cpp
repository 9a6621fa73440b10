// The puzzle builders ask one question thousands of times per puzzle: is the drawn code the
// only one that fits? Almost always it is not, so the answer is "no" as soon as any other
// fitting code turns up, and the likeliest ones are tried first.
#include <algorithm>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"
#include "puzzle/solver.hpp"

namespace safe_puzzle {

namespace {

// A slot that matches no guess and can take an unused digit that no guess holds there: the code
// with that digit instead is another answer. This is how a second answer most often shows.
bool free_slot_has_another_digit(const Code& code, std::span<const Guess> guesses) {
  DigitSet used = 0;
  for (const Digit digit : code) {
    used = static_cast<DigitSet>(used | digit_bit(digit));
  }
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    DigitSet held = digit_bit(code[slot]);
    bool matched = false;
    for (const Guess& guess : guesses) {
      held = static_cast<DigitSet>(held | digit_bit(guess[slot]));
      matched = matched || guess[slot] == code[slot];
    }
    if (!matched && (detail::ALL_DIGITS & ~used & ~held) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool is_only_answer(const Code& code, std::span<const Guess> guesses) {
  const bool fits = std::all_of(guesses.begin(), guesses.end(), [&code](const Guess& guess) {
    return guess_fits_code(code, guess);
  });
  return fits && is_only_fitting_answer(code, guesses);
}

bool is_only_fitting_answer(const Code& code, std::span<const Guess> guesses) {
  if (free_slot_has_another_digit(code, guesses)) {
    return false;
  }
  detail::PairTables tables = detail::make_pair_tables(guesses);
  // Other answers mostly share much of the code's shape: look near it first.
  for (std::size_t lane = 0; lane < tables.lane_count; ++lane) {
    const MatchMask own = match_mask(code, guesses[lane]);
    const auto pair = std::find(detail::MATCH_PAIRS.begin(), detail::MATCH_PAIRS.end(), own);
    tables.try_first[lane] =
        static_cast<detail::PairSet>(1U << (pair - detail::MATCH_PAIRS.begin()));
  }
  auto is_other_answer = [&](const Code& found) {
    return found != code && detail::fits_guesses_beyond_lanes(found, guesses);
  };
  struct OtherAnswer {
    const detail::PairTables& tables;
    decltype(is_other_answer)& is_other;

    static bool cuts(const detail::Shape& /*shape*/) { return false; }
    bool on_shape(const detail::Shape& shape) const {
      PartialCode slots = shape.slots;
      return detail::complete_free_slots(tables, slots, 0, shape.used, is_other);
    }
  };
  OtherAnswer visitor{tables, is_other_answer};
  return !detail::search_shapes(tables, visitor);
}

}  // namespace safe_puzzle
