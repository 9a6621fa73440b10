/*
 * Draws the kind of change, then the places or digit it needs, and gives nothing, without
 * redrawing, once a draw would break a guess's rules, so a refused change still advances the
 * engine.
 */
#include "generate/guess_change.hpp"

#include "generate/detail/digit_lists.hpp"
#include "generate/guess.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/rules.hpp"

namespace safe_puzzle {

namespace {

enum class Change : std::uint8_t { Whole, OneDigit, Swap };
// A draw below this is cast to Change, so it must equal the number of enumerators.
constexpr std::uint32_t CHANGE_KINDS = 3;

}  // namespace

std::optional<Guess> changed_guess(const Code& code, const Guess& guess, RandomEngine& engine) {
  SAFE_PUZZLE_EXPECTS(is_code(code) && is_code(guess) && guess_fits_code(code, guess));
  const auto change = static_cast<Change>(draw_below(engine, CHANGE_KINDS));
  if (change == Change::Whole) {
    return generate_guess(code, engine);
  }
  const auto length = static_cast<std::uint32_t>(code.length());
  const auto place = static_cast<int>(draw_below(engine, length));
  if (guess[place] == code[place]) {
    return std::nullopt;  // a right place stays right
  }
  Guess changed = guess;
  if (change == Change::OneDigit) {
    // The code's digit here would add a third match. Seven digits leave two or three free, ten
    // leave none.
    DigitSet taken = digit_bit(code[place]);
    for (int position = 0; position < guess.length(); ++position) {
      taken = static_cast<DigitSet>(taken | digit_bit(guess[position]));
    }
    const detail::DigitList& free =
        detail::DIGIT_LISTS[((1U << DIGIT_COUNT) - 1U) & ~unsigned{taken}];
    if (free.count == 0) {
      return std::nullopt;
    }
    changed[place] = free.digits[draw_below(engine, free.count)];
    return changed;
  }
  const auto other = static_cast<int>(draw_below(engine, length));
  // The last two tests prevent new matches: with code 0123, swapping places 1 and 3 of guess 0321
  // would give the code itself.
  if (other == place || guess[other] == code[other] || guess[place] == code[other] ||
      guess[other] == code[place]) {
    return std::nullopt;
  }
  std::swap(changed[place], changed[other]);
  return changed;
}

}  // namespace safe_puzzle
