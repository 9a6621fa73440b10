#include "generate/random_code.hpp"

#include <utility>

#include "generate/detail/digit_lists.hpp"

namespace safe_puzzle {

namespace {

// 10 * 9 * ... * 4 arrangements of seven of the ten digits.
constexpr std::uint32_t ARRANGEMENTS = [] {
  std::uint64_t count = 1;
  for (int taken = 0; taken < CODE_LENGTH; ++taken) {
    count *= static_cast<std::uint64_t>(DIGIT_COUNT - taken);
  }
  if (count > UINT32_MAX) {
    throw "one 32-bit draw must cover every arrangement";  // a compile error
  }
  return static_cast<std::uint32_t>(count);
}();

// One draw among the arrangements, read in mixed radix: position k takes the outcome's digit
// of radix 10 - k among the digits still free. With ARRANGEMENTS = 604800, the outcome 15 is
// 5 + 10 * 1: position 0 takes digit 5, position 1 the second free digit (1), the rest the
// smallest free ones: 5102346. Each place has its own constant radix, so the divisions compile
// to multiplications.
template <std::uint32_t Choices>
Digit take_free_digit(std::uint32_t& outcome, unsigned& free) noexcept {
  const Digit digit = detail::DIGIT_LISTS[free].digits[outcome % Choices];
  outcome /= Choices;
  free &= ~(1U << static_cast<unsigned>(digit));
  return digit;
}

template <std::size_t... Position>
Code decode_code(std::uint32_t outcome, std::index_sequence<Position...> /*positions*/) noexcept {
  unsigned free = (1U << DIGIT_COUNT) - 1;
  Code code;
  // A comma fold runs left to right: position 0 first.
  ((code[Position] = take_free_digit<DIGIT_COUNT - Position>(outcome, free)), ...);
  return code;
}

}  // namespace

Code random_code(RandomEngine& engine) {
  return decode_code(draw_below(engine, ARRANGEMENTS), std::make_index_sequence<CODE_LENGTH>{});
}

}  // namespace safe_puzzle
