// The puzzle builders ask one question thousands of times per puzzle: is the drawn code the
// only one that fits? Almost always it is not, so the answer is "no" as soon as any other
// fitting code turns up, and the likeliest ones are tried first.
#include "puzzle/uniqueness.hpp"

#include <algorithm>

#include "puzzle/detail/search.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/rules.hpp"

namespace safe_puzzle {

namespace {

// A position that matches no guess and can take an unused digit that no guess holds there:
// the code with that digit instead is another answer. This is how a second answer most often
// shows.
bool free_position_has_another_digit(const Code& code, std::span<const Guess> guesses) {
  DigitSet used = 0;
  for (const Digit digit : code) {
    used = static_cast<DigitSet>(used | digit_bit(digit));
  }
  for (int position = 0; position < code.length(); ++position) {
    DigitSet excluded = used;
    bool matched = false;
    for (const Guess& guess : guesses) {
      excluded = static_cast<DigitSet>(excluded | digit_bit(guess[position]));
      matched = matched || guess[position] == code[position];
    }
    if (!matched && (detail::ALL_DIGITS & ~excluded) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool is_only_answer(const Code& code, std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(code));
  const bool fits = std::all_of(guesses.begin(), guesses.end(), [&code](const Guess& guess) {
    return guess_fits_code(code, guess);
  });
  return fits && has_no_other_answer(code, guesses);
}

bool has_no_other_answer(const Code& code, std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(code) && holds_only_digits(guesses));
  SAFE_PUZZLE_EXPECTS(have_one_length(guesses, code.length()));
  if (guesses.empty() || free_position_has_another_digit(code, guesses)) {
    return false;
  }
  detail::PairTables tables = detail::make_pair_tables(guesses);
  // Other answers mostly share much of the code's shape: look near it first.
  for (std::size_t index = 0; index < tables.searched_count; ++index) {
    const MatchMask own = match_mask(code, guesses[index]);
    const int pair = pair_index(*tables.pairs, own);
    SAFE_PUZZLE_EXPECTS(pair >= 0);
    tables.try_first[index] = PairSet{1} << static_cast<unsigned>(pair);
  }
  return !detail::search_codes(tables, [&](const Code& found) {
    return found != code && detail::fits_unsearched_guesses(found, guesses);
  });
}

}  // namespace safe_puzzle
