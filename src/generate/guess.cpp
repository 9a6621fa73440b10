#include "generate/guess.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>

#include "generate/detail/digit_lists.hpp"
#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

// Seven-digit guesses are drawn as they always were, so that a seed gives the puzzle it gave
// before sizes other than seven existed: published links and the end-to-end cases hold them.
constexpr int CODE_LENGTH = CLASSIC_SIZE.digits;
constexpr int FREE_POSITIONS = CODE_LENGTH - REQUIRED_MATCHES;

// 7! orders of the positions.
constexpr int POSITION_ORDERS = [] {
  int orders = 1;
  for (int count = 2; count <= CODE_LENGTH; ++count) {
    orders *= count;
  }
  return orders;
}();

// The two exact positions for one order of the positions: the first one, and the first later
// one at distance two or more from it. Pairs with an end position come up slightly less often
// than inner pairs (GenerateGuess.ExactPairsFollowTheirLaw checks the law).
constexpr MatchMask exact_positions(const std::array<int, CODE_LENGTH>& order) {
  const int first = order[0];
  for (int index = 1; index < CODE_LENGTH; ++index) {
    const int distance = order[index] > first ? order[index] - first : first - order[index];
    if (distance >= 2) {
      return static_cast<MatchMask>((1U << first) | (1U << order[index]));
    }
  }
  return 0;  // unreachable: with seven positions a second pick always exists
}

// The exact positions of every order of the positions, so that one uniform draw among the
// orders gives the pair with exactly the probability of a uniform shuffle followed by the scan.
constexpr std::array<MatchMask, POSITION_ORDERS> EXACT_POSITIONS_BY_ORDER = [] {
  std::array<MatchMask, POSITION_ORDERS> table{};
  std::array<int, CODE_LENGTH> order{};
  std::iota(order.begin(), order.end(), 0);
  int index = 0;
  do {
    table.at(index++) = exact_positions(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return table;
}();

// A free position has as candidates the digits that are neither taken by the guess so far
// (two exact digits, then one more per filled position) nor the code's digit there, which may
// be taken already: from 10 - 6 - 1 = 3 for the last one to 10 - 2 - 1 = 7 for the first.
constexpr std::uint32_t FEWEST_CANDIDATES = DIGIT_COUNT - (CODE_LENGTH - 1) - 1;
constexpr std::uint32_t MOST_CANDIDATES = DIGIT_COUNT - REQUIRED_MATCHES - 1;

constexpr std::uint32_t lcm_of_counts(std::uint32_t fewest, std::uint32_t most) {
  std::uint32_t range = 1;
  for (std::uint32_t count = fewest; count <= most; ++count) {
    range = std::lcm(range, count);
  }
  return range;
}

// A range that every count of candidates divides, so that scaling a number below it down to
// the count picks each candidate equally often. lcm(3, ..., 7) = 420 would do as well; the range
// is 840 because the puzzles of a seed are pinned: another range draws other digits, and the
// end-to-end cases compare the puzzles of fixed seeds byte for byte (cli_random.out,
// cli_for_code.out and their JSON forms under tests/e2e/cases).
constexpr std::uint32_t CHOICE_RANGE = 840;
static_assert(CHOICE_RANGE % lcm_of_counts(FEWEST_CANDIDATES, MOST_CANDIDATES) == 0);
constexpr std::uint32_t CHOICE_RANGE_SQUARED = CHOICE_RANGE * CHOICE_RANGE;
static_assert(CHOICE_RANGE_SQUARED / CHOICE_RANGE == CHOICE_RANGE, "fits 32 bits");

// One draw decides a whole guess, as one number in mixed radix whose parts are independent and
// uniform: the order of the positions (radix 5040), then one choice below 840 for each of the
// five free positions. For example the outcome 5040 * 3 + 1 takes order 1 (positions
// 0123465, exact pair {0, 2}) and choices 3, 0, 0, 0, 0.
constexpr std::uint64_t GUESS_OUTCOMES = [] {
  std::uint64_t outcomes = POSITION_ORDERS;
  for (int position = 0; position < FREE_POSITIONS; ++position) {
    if (outcomes > UINT64_MAX / CHOICE_RANGE) {
      throw "a guess's outcomes must fit one 64-bit draw";  // a compile error
    }
    outcomes *= CHOICE_RANGE;
  }
  return outcomes;
}();

// One guess on its way from its drawn outcome to its digits, which are written straight into
// the guess: copying whole guesses about cost a fifth of the drawing.
struct GuessDecoding {
  unsigned free_positions = 0;  // those still to fill, the exact ones never among them
  DigitSet taken = 0;
  std::array<std::uint32_t, FREE_POSITIONS> choices{};
};

void start_decoding(GuessDecoding& decoding, Guess& guess, const Code& code,
                    std::uint64_t outcome) noexcept {
  guess = code;  // the exact positions keep the code's digits
  decoding.taken = 0;
  const unsigned exact = EXACT_POSITIONS_BY_ORDER[outcome % POSITION_ORDERS];
  decoding.free_positions = ~exact & ((1U << CODE_LENGTH) - 1);
  for (unsigned positions = exact; positions != 0; positions &= positions - 1) {
    decoding.taken =
        static_cast<DigitSet>(decoding.taken | digit_bit(code[std::countr_zero(positions)]));
  }
  // The five choices, taken apart in 32-bit arithmetic: two below 840^2, one below 840.
  static_assert(FREE_POSITIONS == 5, "the split below reads five choices");
  const std::uint64_t choice_part = outcome / POSITION_ORDERS;
  const auto low = static_cast<std::uint32_t>(choice_part % CHOICE_RANGE_SQUARED);
  const auto high = static_cast<std::uint32_t>(choice_part / CHOICE_RANGE_SQUARED);
  decoding.choices = {low % CHOICE_RANGE, low / CHOICE_RANGE, high % CHOICE_RANGE,
                      high / CHOICE_RANGE % CHOICE_RANGE, high / CHOICE_RANGE_SQUARED};
}

// Fills the next free position with its `step`-th choice. Never the code's own digit there, so
// the matches stay at two; each candidate digit, in ascending order, is equally likely.
void fill_next_position(GuessDecoding& decoding, Guess& guess, const Code& code,
                        std::size_t step) noexcept {
  const int position = std::countr_zero(decoding.free_positions);
  decoding.free_positions &= decoding.free_positions - 1;
  const unsigned candidates =
      ((1U << DIGIT_COUNT) - 1) & ~unsigned{decoding.taken} & ~unsigned{digit_bit(code[position])};
  const detail::DigitList& list = detail::DIGIT_LISTS[candidates];
  const Digit digit = list.digits[decoding.choices[step] * list.count / CHOICE_RANGE];
  guess[position] = digit;
  decoding.taken = static_cast<DigitSet>(decoding.taken | digit_bit(digit));
}

// Guesses decoded side by side: each guess is a chain of dependent steps, and several chains
// in step keep the processor busy.
constexpr std::size_t DECODED_TOGETHER = 4;

void generate_seven_digit_guesses(const Code& code, RandomEngine& engine,
                                  std::span<Guess> guesses) {
  for (std::size_t start = 0; start < guesses.size(); start += DECODED_TOGETHER) {
    const std::size_t count = std::min(DECODED_TOGETHER, guesses.size() - start);
    std::array<GuessDecoding, DECODED_TOGETHER> decodings;
    for (std::size_t index = 0; index < count; ++index) {
      start_decoding(decodings[index], guesses[start + index], code,
                     draw_below_wide<GUESS_OUTCOMES>(engine));
    }
    for (std::size_t step = 0; step < FREE_POSITIONS; ++step) {
      for (std::size_t index = 0; index < count; ++index) {
        fill_next_position(decodings[index], guesses[start + index], code, step);
      }
    }
  }
}

// Any other length, one draw per choice with the same law: the first exact position uniform,
// the second uniform among those not next to it (the first of them in a shuffled order of
// the positions, as above), then each free position from left to right a uniform choice among
// the digits neither taken by the guess nor the code's there. Only ten digits can run out:
// the last free position may be left with the code's own digit alone, and the guess is
// drawn again.
Guess generic_guess(const Code& code, RandomEngine& engine) {
  const int length = code.length();
  for (;;) {
    Guess guess = code;
    const auto first = static_cast<int>(draw_below(engine, static_cast<std::uint32_t>(length)));
    std::array<int, MAX_CODE_LENGTH> apart{};
    int apart_count = 0;
    for (int position = 0; position < length; ++position) {
      if (position < first - 1 || position > first + 1) {
        apart[apart_count++] = position;
      }
    }
    const int second = apart[draw_below(engine, static_cast<std::uint32_t>(apart_count))];
    DigitSet taken = static_cast<DigitSet>(digit_bit(code[first]) | digit_bit(code[second]));
    bool filled = true;
    for (int position = 0; position < length && filled; ++position) {
      if (position == first || position == second) {
        continue;
      }
      const unsigned candidates =
          ((1U << DIGIT_COUNT) - 1) & ~unsigned{taken} & ~unsigned{digit_bit(code[position])};
      const detail::DigitList& list = detail::DIGIT_LISTS[candidates];
      filled = list.count != 0;
      if (filled) {
        const Digit digit = list.digits[draw_below(engine, list.count)];
        guess[position] = digit;
        taken = static_cast<DigitSet>(taken | digit_bit(digit));
      }
    }
    if (filled) {
      return guess;
    }
  }
}

}  // namespace

void generate_guesses(const Code& code, RandomEngine& engine, std::span<Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(is_code(code));
  if (code.length() == CODE_LENGTH) {
    generate_seven_digit_guesses(code, engine, guesses);
    return;
  }
  for (Guess& guess : guesses) {
    guess = generic_guess(code, engine);
  }
}

Guess generate_guess(const Code& code, RandomEngine& engine) {
  Guess guess;
  generate_guesses(code, engine, std::span(&guess, 1));
  return guess;
}

}  // namespace safe_puzzle
