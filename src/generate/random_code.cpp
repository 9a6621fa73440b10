#include "generate/random_code.hpp"

#include <utility>

#include "generate/detail/digit_lists.hpp"

namespace safe_puzzle {

namespace {

// 10 * 9 * ... * (11 - length) arrangements of `length` of the ten digits.
constexpr std::uint32_t arrangements(int length) {
  std::uint64_t count = 1;
  for (int taken = 0; taken < length; ++taken) {
    count *= static_cast<std::uint64_t>(DIGIT_COUNT - taken);
  }
  if (count > UINT32_MAX) {
    throw "one 32-bit draw must cover every arrangement";  // a compile error
  }
  return static_cast<std::uint32_t>(count);
}
static_assert(arrangements(7) == 604'800 && arrangements(MAX_CODE_LENGTH) == 3'628'800);

// One draw among the arrangements, read in mixed radix: position k takes the outcome's digit
// of radix 10 - k among the digits still free. With seven digits (604800 arrangements), the
// outcome 15 is 5 + 10 * 1: position 0 takes digit 5, position 1 the second free digit (1),
// the rest the smallest free ones: 5102346. Each place has its own constant radix, so the divisions
// compile to multiplications.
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
  Code code(sizeof...(Position));
  // A comma fold runs left to right: position 0 first.
  ((code[Position] = take_free_digit<DIGIT_COUNT - Position>(outcome, free)), ...);
  return code;
}

// One decoder per length, each with its radixes known when compiled.
template <std::size_t Length>
Code random_code_of_length(RandomEngine& engine) {
  constexpr std::uint32_t outcomes = arrangements(Length);
  return decode_code(draw_below(engine, outcomes), std::make_index_sequence<Length>{});
}

template <std::size_t... Length>
constexpr auto decoders(std::index_sequence<Length...> /*lengths*/) {
  return std::array<Code (*)(RandomEngine&), sizeof...(Length)>{
      &random_code_of_length<Length + MIN_CODE_LENGTH>...};
}

constexpr auto DECODERS =
    decoders(std::make_index_sequence<MAX_CODE_LENGTH - MIN_CODE_LENGTH + 1>{});

}  // namespace

Code random_code(RandomEngine& engine, int length) {
  SAFE_PUZZLE_EXPECTS(is_code_length(length));
  return DECODERS[static_cast<std::size_t>(length - MIN_CODE_LENGTH)](engine);
}

}  // namespace safe_puzzle
