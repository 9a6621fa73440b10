// The puzzle builders ask one question thousands of times per puzzle: is the drawn code the
// only one that fits? Almost always it is not, so the answer is "no" as soon as any other
// fitting code turns up, and the likeliest ones are tried first.
#include <algorithm>
#include <array>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"
#include "puzzle/solver.hpp"

namespace safe_puzzle {

namespace {

// What the cheap tests learn in one pass over the slots.
struct CodeSurvey {
  bool fits_every_guess = true;
  // A slot that matches no guess and can take an unused digit that no guess holds there: the
  // code with that digit instead is another answer. This is how a second answer most often
  // shows.
  bool free_slot_has_another_digit = false;
};

CodeSurvey survey_code(const Code& code, std::span<const Guess> guesses) {
  DigitSet used = 0;
  for (const Digit digit : code) {
    used = static_cast<DigitSet>(used | digit_bit(digit));
  }
  // Only the guesses of a puzzle are surveyed; more are left to the full search.
  std::array<unsigned, GUESS_COUNT> masks{};
  const std::size_t surveyed = std::min(guesses.size(), masks.size());
  CodeSurvey survey;
  for (int slot = 0; slot < CODE_LENGTH; ++slot) {
    DigitSet held = digit_bit(code[slot]);
    unsigned matched = 0;
    for (std::size_t index = 0; index < surveyed; ++index) {
      const Digit digit = guesses[index][slot];
      held = static_cast<DigitSet>(held | digit_bit(digit));
      const unsigned match = digit == code[slot] ? 1U : 0U;
      masks[index] |= match << static_cast<unsigned>(slot);
      matched |= match;
    }
    survey.free_slot_has_another_digit =
        survey.free_slot_has_another_digit ||
        (matched == 0 && (detail::ALL_DIGITS & ~used & ~held) != 0);
  }
  for (std::size_t index = 0; index < surveyed; ++index) {
    survey.fits_every_guess =
        survey.fits_every_guess && mask_fits(static_cast<MatchMask>(masks[index]));
  }
  // The free slot test holds only when no further guess matches or holds the digit there.
  survey.free_slot_has_another_digit =
      survey.free_slot_has_another_digit && surveyed == guesses.size();
  for (std::size_t index = surveyed; index < guesses.size(); ++index) {
    survey.fits_every_guess = survey.fits_every_guess && guess_fits_code(code, guesses[index]);
  }
  return survey;
}

}  // namespace

bool is_only_answer(const Code& code, std::span<const Guess> guesses) {
  const CodeSurvey survey = survey_code(code, guesses);
  if (!survey.fits_every_guess || survey.free_slot_has_another_digit) {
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
    return found != code && std::all_of(guesses.begin(), guesses.end(), [&found](const Guess& g) {
             return guess_fits_code(found, g);
           });
  };
  auto shape_has_other_answer = [&](PartialCode& slots, DigitSet used) {
    return detail::complete_free_slots(tables, slots, 0, used, is_other_answer);
  };
  return !detail::search_shapes(tables, shape_has_other_answer);
}

}  // namespace safe_puzzle
