#pragma once
// The seeds of a bank's items: each a keyed hash (SipHash-2-4) of the item's place, keyed with
// the bank's seed, in one stream for the bank and another for its held-out split. The items'
// seeds reveal neither the bank's seed nor any seed of the other stream: without the key the
// hash's outputs cannot be told from random numbers, so a tester who has the bank can get the
// held-out items only by trying all 2^64 bank seeds.

#include <cstdint>

namespace safe_puzzle {

enum class BankStream : std::uint8_t { Bank, HoldOut };

// SipHash-2-4 of the 16 bytes `first` then `second` (little-endian) with the 128-bit key
// (key0, key1).
std::uint64_t siphash_2_4(std::uint64_t key0, std::uint64_t key1, std::uint64_t first,
                          std::uint64_t second) noexcept;

// The seed of try `attempt` (from 0) at item `index` (from 0) of `stream` in the bank of
// `bank_seed`. The same arguments always give the same seed.
std::uint64_t bank_item_seed(std::uint64_t bank_seed, BankStream stream, std::uint64_t index,
                             std::uint32_t attempt) noexcept;

}  // namespace safe_puzzle
