#pragma once
// The random source of the generators: a small fast engine with exactly uniform bounded draws
// of its own, so that a seed gives the same results with every standard library.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

// xoshiro256**: 256 bits of state, seeded in full. Bounded draws take 32 bits, so each 64-bit
// output serves two of them.
struct RandomEngine {
  std::array<std::uint64_t, 4> state{};
  std::uint32_t spare = 0;
  bool has_spare = false;

  std::uint32_t next32() noexcept {
    if (has_spare) {
      has_spare = false;
      return spare;
    }
    const std::uint64_t bits = next();
    spare = static_cast<std::uint32_t>(bits);
    has_spare = true;
    return static_cast<std::uint32_t>(bits >> 32U);
  }

  std::uint64_t next() noexcept {
    const std::uint64_t result = rotate_left(state[1] * 5, 7) * 9;
    const std::uint64_t shifted = state[1] << 17U;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = rotate_left(state[3], 45);
    return result;
  }

 private:
  static constexpr std::uint64_t rotate_left(std::uint64_t value, unsigned bits) noexcept {
    return (value << bits) | (value >> (64U - bits));
  }
};

// An engine whose whole state comes from `seed` (through splitmix64): the same seed gives the
// same draws on every platform.
RandomEngine seeded_engine(std::uint64_t seed) noexcept;

// Random bits from the operating system, or failing that from std::random_device; nothing
// when neither can give any, with what went wrong in `error`.
std::optional<RandomEngine> system_engine(std::string& error);
std::optional<std::uint64_t> system_seed(std::string& error);

// A uniform draw from 0 to bound-1 (bound >= 1), without modulo bias: the multiply-shift
// method with the rare biased results rejected.
inline std::uint32_t draw_below(RandomEngine& engine, std::uint32_t bound) noexcept {
  SAFE_PUZZLE_EXPECTS(bound >= 1);
  std::uint64_t product = std::uint64_t{engine.next32()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0U - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{engine.next32()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

// A uniform draw from 0 to Bound-1 for bounds beyond 32 bits: outputs below 2^64 mod Bound are
// rejected, which leaves a whole number of copies of the range.
template <std::uint64_t Bound>
std::uint64_t draw_below_wide(RandomEngine& engine) noexcept {
  static_assert(Bound > 0);
  constexpr std::uint64_t rejected = (0 - Bound) % Bound;
  std::uint64_t bits = engine.next();
  while (bits < rejected) {
    bits = engine.next();
  }
  return (bits - rejected) % Bound;
}

}  // namespace safe_puzzle
