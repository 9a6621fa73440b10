#pragma once
// The places a guess's right ones may be, for every length of code: REQUIRED_MATCHES places,
// no two of them neighbours. Seven places give the 15 pairs {1,3}, {1,4}, {2,4}, ..., {5,7};
// ten places give C(9, 2) = 36.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// Pairs i < j of positions with j >= i + 2 match one for one the pairs i < j - 1 of
// length - 1 positions: C(length - 1, 2) of them.
constexpr int pair_count(int length) noexcept { return (length - 1) * (length - 2) / 2; }
inline constexpr int MAX_PAIR_COUNT = pair_count(MAX_CODE_LENGTH);
static_assert(REQUIRED_MATCHES == 2, "the tables hold pairs of places");

// Bit i stands for pair i of a length's list.
using PairSet = std::uint64_t;
static_assert(MAX_PAIR_COUNT <= std::numeric_limits<PairSet>::digits);

// The pairs of one length of code, as masks in ascending order, with what the searches look up.
struct PairList {
  int length = 0;
  int count = 0;
  std::array<MatchMask, MAX_PAIR_COUNT> masks{};
  std::array<std::array<int, 2>, MAX_PAIR_COUNT> positions{};  // each pair's two places
  std::array<PairSet, MAX_CODE_LENGTH> covering{};             // per place, the pairs holding it
  PairSet all = 0;
};

constexpr PairList make_pair_list(int length) noexcept {
  PairList list;
  list.length = length;
  for (unsigned mask = 0; mask < (1U << static_cast<unsigned>(length)); ++mask) {
    if (!mask_fits(static_cast<MatchMask>(mask))) {
      continue;
    }
    const int index = list.count++;
    list.masks[index] = static_cast<MatchMask>(mask);
    list.positions[index] = {std::countr_zero(mask), std::countr_zero(mask & (mask - 1))};
    for (const int position : list.positions[index]) {
      list.covering[position] |= PairSet{1} << static_cast<unsigned>(index);
    }
    list.all |= PairSet{1} << static_cast<unsigned>(index);
  }
  return list;
}

inline constexpr std::array<PairList, MAX_CODE_LENGTH + 1> PAIR_LISTS = [] {
  std::array<PairList, MAX_CODE_LENGTH + 1> lists{};
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    lists[length] = make_pair_list(length);
  }
  return lists;
}();
static_assert(PAIR_LISTS[7].count == 15 && PAIR_LISTS[7].masks[0] == 0b101);
static_assert(PAIR_LISTS[MAX_CODE_LENGTH].count == MAX_PAIR_COUNT);
static_assert(PAIR_LISTS[MIN_CODE_LENGTH].count == pair_count(MIN_CODE_LENGTH));

// Precondition: a length the puzzle comes in (4 to 10).
inline const PairList& pairs_of_length(int length) noexcept {
  SAFE_PUZZLE_EXPECTS(is_code_length(length));
  return PAIR_LISTS[static_cast<std::size_t>(length)];
}

// The list's pairs, as masks.
constexpr std::span<const MatchMask> pair_masks(const PairList& list) noexcept {
  return std::span(list.masks).first(static_cast<std::size_t>(list.count));
}

// The pairs that hold none of `places`.
constexpr PairSet pairs_avoiding(const PairList& list, unsigned places) noexcept {
  PairSet pairs = list.all;
  for (; places != 0; places &= places - 1) {
    pairs &= ~list.covering[static_cast<std::size_t>(std::countr_zero(places))];
  }
  return pairs;
}

// The index of `mask` in the list, or -1 when it is not a pair of the length.
constexpr int pair_index(const PairList& list, MatchMask mask) noexcept {
  for (int index = 0; index < list.count; ++index) {
    if (list.masks[index] == mask) {
      return index;
    }
  }
  return -1;
}

// Per set of places (bit k for place k), the pairs that hold none of them, for the searches'
// inner loops: 2^length entries, built on first use.
// Precondition: a length the puzzle comes in (4 to 10).
std::span<const PairSet> pairs_avoiding_table(int length);

}  // namespace safe_puzzle
