#include "generate/bank_seeds.hpp"

namespace safe_puzzle {

namespace {

constexpr std::uint64_t rotate(std::uint64_t value, int bits) noexcept {
  return (value << static_cast<unsigned>(bits)) | (value >> static_cast<unsigned>(64 - bits));
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() noexcept {
    v0 += v1;
    v1 = rotate(v1, 13);
    v1 ^= v0;
    v0 = rotate(v0, 32);
    v2 += v3;
    v3 = rotate(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotate(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotate(v1, 17);
    v1 ^= v2;
    v2 = rotate(v2, 32);
  }

  void absorb(std::uint64_t word) noexcept {
    v3 ^= word;
    round();
    round();
    v0 ^= word;
  }
};

// The two streams' domains, the second half of the key: each stream has a key of its own, so no
// place of one hashes as a place of the other.
constexpr std::uint64_t BANK_DOMAIN = 0x6b6e6162'7a7a7570ULL;      // "puzzbank"
constexpr std::uint64_t HOLD_OUT_DOMAIN = 0x74756f64'6c6f6870ULL;  // "pholdout"

}  // namespace

std::uint64_t siphash_2_4(std::uint64_t key0, std::uint64_t key1, std::uint64_t first,
                          std::uint64_t second) noexcept {
  SipState state{key0 ^ 0x736f6d6570736575ULL, key1 ^ 0x646f72616e646f6dULL,
                 key0 ^ 0x6c7967656e657261ULL, key1 ^ 0x7465646279746573ULL};
  state.absorb(first);
  state.absorb(second);
  state.absorb(std::uint64_t{16} << 56U);  // the message's length in bytes, no bytes left over
  state.v2 ^= 0xff;
  for (int round = 0; round < 4; ++round) {
    state.round();
  }
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::uint64_t bank_item_seed(std::uint64_t bank_seed, BankStream stream, std::uint64_t index,
                             std::uint32_t attempt) noexcept {
  const std::uint64_t domain = stream == BankStream::Bank ? BANK_DOMAIN : HOLD_OUT_DOMAIN;
  return siphash_2_4(bank_seed, domain, index, std::uint64_t{attempt});
}

}  // namespace safe_puzzle
