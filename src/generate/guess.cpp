#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "generate/generate.hpp"

namespace safe_puzzle {

namespace {

constexpr int POSITION_ORDERS = 5040;  // 7!

// The two exact positions for one order of the positions: the first one, and the first later
// one at distance two or more from it. Pairs with an end position come up slightly less often
// than inner pairs; that is the puzzle's known distribution and is kept as it is.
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
  std::array<int, CODE_LENGTH> order{0, 1, 2, 3, 4, 5, 6};
  int index = 0;
  do {
    table[index++] = exact_positions(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return table;
}();

// For every set of digits, how many it holds and which they are in ascending order, so that a
// uniform choice among candidates is one draw and two look-ups.
struct DigitList {
  std::uint8_t count = 0;
  std::array<std::uint8_t, DIGIT_COUNT> digits{};
};

constexpr std::array<DigitList, 1U << DIGIT_COUNT> DIGIT_LISTS = [] {
  std::array<DigitList, 1U << DIGIT_COUNT> lists{};
  for (unsigned set = 0; set < lists.size(); ++set) {
    for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (((set >> digit) & 1U) != 0) {
        lists[set].digits[lists[set].count++] = static_cast<std::uint8_t>(digit);
      }
    }
  }
  return lists;
}();

}  // namespace

// One draw decides a whole guess, as one number in mixed radix whose parts are independent and
// uniform: the order of the positions, and for each of the five other positions a number
// below 840. Every count of candidates (3 to 8) divides 840, so scaling that number down to
// the count picks each candidate equally often.
constexpr std::uint32_t CHOICE_RANGE = 840;
constexpr std::uint32_t TWO_CHOICES = CHOICE_RANGE * CHOICE_RANGE;
constexpr std::uint64_t GUESS_OUTCOMES =
    std::uint64_t{POSITION_ORDERS} * TWO_CHOICES * TWO_CHOICES * CHOICE_RANGE;

namespace {

// One guess on its way from its drawn outcome to its digits.
struct GuessDecoding {
  Guess guess;
  unsigned free_positions = 0;  // those still to fill, the exact ones never among them
  DigitSet taken = 0;
  std::array<std::uint32_t, CODE_LENGTH - REQUIRED_MATCHES> choices{};
};

GuessDecoding start_decoding(const Code& code, std::uint64_t outcome) noexcept {
  GuessDecoding decoding;
  decoding.guess = code;
  const unsigned exact = EXACT_POSITIONS_BY_ORDER[outcome % POSITION_ORDERS];
  decoding.free_positions = ~exact & ((1U << CODE_LENGTH) - 1);
  for (unsigned positions = exact; positions != 0; positions &= positions - 1) {
    decoding.taken =
        static_cast<DigitSet>(decoding.taken | digit_bit(code[std::countr_zero(positions)]));
  }
  // The five choices, taken apart in 32-bit arithmetic.
  const std::uint64_t choice_part = outcome / POSITION_ORDERS;
  const auto low = static_cast<std::uint32_t>(choice_part % TWO_CHOICES);
  const auto high = static_cast<std::uint32_t>(choice_part / TWO_CHOICES);
  decoding.choices = {low % CHOICE_RANGE, low / CHOICE_RANGE, high % CHOICE_RANGE,
                      high / CHOICE_RANGE % CHOICE_RANGE, high / TWO_CHOICES};
  return decoding;
}

// Fills the next free position with its `step`-th choice. Never the code's own digit there, so
// the matches stay at two; each candidate digit, in ascending order, is equally likely.
void fill_next_position(GuessDecoding& decoding, const Code& code, std::size_t step) noexcept {
  const int position = std::countr_zero(decoding.free_positions);
  decoding.free_positions &= decoding.free_positions - 1;
  const unsigned candidates =
      ((1U << DIGIT_COUNT) - 1) & ~unsigned{decoding.taken} & ~unsigned{digit_bit(code[position])};
  const DigitList& list = DIGIT_LISTS[candidates];
  const Digit digit = list.digits[decoding.choices[step] * list.count / CHOICE_RANGE];
  decoding.guess[position] = digit;
  decoding.taken = static_cast<DigitSet>(decoding.taken | digit_bit(digit));
}

// Guesses decoded side by side: each guess is a chain of dependent steps, and several chains
// in step keep the processor busy.
constexpr std::size_t DECODED_TOGETHER = 4;

}  // namespace

void generate_guesses(const Code& code, RandomEngine& engine, std::span<Guess> guesses) {
  for (std::size_t start = 0; start < guesses.size(); start += DECODED_TOGETHER) {
    const std::size_t count = std::min(DECODED_TOGETHER, guesses.size() - start);
    std::array<GuessDecoding, DECODED_TOGETHER> decodings;
    for (std::size_t index = 0; index < count; ++index) {
      decodings[index] = start_decoding(code, draw_below_wide<GUESS_OUTCOMES>(engine));
    }
    for (std::size_t step = 0; step < CODE_LENGTH - REQUIRED_MATCHES; ++step) {
      for (std::size_t index = 0; index < count; ++index) {
        fill_next_position(decodings[index], code, step);
      }
    }
    for (std::size_t index = 0; index < count; ++index) {
      guesses[start + index] = decodings[index].guess;
    }
  }
}

Guess generate_guess(const Code& code, RandomEngine& engine) {
  Guess guess;
  generate_guesses(code, engine, std::span(&guess, 1));
  return guess;
}

namespace {

// The same mixed-radix idea: the k-th of the digits still free, for k below 10, 9, ..., 4.
// Each place has its own constant radix, so the divisions compile to multiplications.
template <std::uint32_t Choices>
Digit take_free_digit(std::uint32_t& outcome, unsigned& free) noexcept {
  const Digit digit = DIGIT_LISTS[free].digits[outcome % Choices];
  outcome /= Choices;
  free &= ~(1U << static_cast<unsigned>(digit));
  return digit;
}

}  // namespace

Code random_code(RandomEngine& engine) {
  constexpr std::uint32_t arrangements = 10 * 9 * 8 * 7 * 6 * 5 * 4;
  std::uint32_t outcome = draw_below(engine, arrangements);
  unsigned free = (1U << DIGIT_COUNT) - 1;
  Code code;
  code[0] = take_free_digit<10>(outcome, free);
  code[1] = take_free_digit<9>(outcome, free);
  code[2] = take_free_digit<8>(outcome, free);
  code[3] = take_free_digit<7>(outcome, free);
  code[4] = take_free_digit<6>(outcome, free);
  code[5] = take_free_digit<5>(outcome, free);
  code[6] = take_free_digit<4>(outcome, free);
  return code;
}

}  // namespace safe_puzzle
