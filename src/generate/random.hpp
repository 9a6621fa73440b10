#pragma once
// The random source of the generators: a small fast engine with exactly uniform bounded draws
// and shuffles of its own, so that a seed gives the same results with every standard library.

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace safe_puzzle {

// xoshiro256**: 256 bits of state, seeded in full.
struct RandomEngine {
  std::array<std::uint64_t, 4> state{};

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

// An engine whose whole state comes from `seed` (through splitmix64), for tests and benchmarks.
RandomEngine seeded_engine(std::uint64_t seed) noexcept;

// This thread's engine, seeded in full from the operating system on first use.
RandomEngine& thread_engine();

// A uniform draw from 0 to bound-1 (bound >= 1), without modulo bias: the multiply-shift
// method with the rare biased results rejected.
inline std::uint32_t draw_below(RandomEngine& engine, std::uint32_t bound) noexcept {
  std::uint64_t product = (engine.next() >> 32U) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0U - bound) % bound;
    while (low < threshold) {
      product = (engine.next() >> 32U) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

// Fisher-Yates: every order equally likely.
template <class T, std::size_t Extent>
void shuffle(std::span<T, Extent> items, RandomEngine& engine) noexcept {
  for (std::size_t last = items.size(); last > 1; --last) {
    const std::size_t pick = draw_below(engine, static_cast<std::uint32_t>(last));
    std::swap(items[last - 1], items[pick]);
  }
}

}  // namespace safe_puzzle
