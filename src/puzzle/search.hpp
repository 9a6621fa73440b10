#pragma once
// The search behind the solver and the uniqueness check.
//
// A code fits a guess when they match at exactly one of the fifteen pairs of slots that are not
// neighbours, and nowhere else. So the search picks one pair per guess. Whether the picks of
// two guesses can hold together depends on those two guesses alone:
//   - where the guesses hold the same digit, either both pairs take that slot or neither does;
//   - where they differ, at most one of the pairs takes it;
//   - a digit that one guess puts into the code may not stand at another slot in the other's pair.
// What each pick allows for each later guess comes from three table look-ups, so picking is a
// matter of intersecting small bit sets. The picks fix the digits of the slots they
// cover (the shape); the other slots are free and take distinct unused digits that no guess
// holds there.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

inline constexpr int PAIR_COUNT = 15;
inline constexpr DigitSet ALL_DIGITS = (1U << DIGIT_COUNT) - 1;

// The fifteen pairs of slots that are not neighbours, as match masks, in ascending order of
// their slots.
inline constexpr std::array<MatchMask, PAIR_COUNT> MATCH_PAIRS = [] {
  std::array<MatchMask, PAIR_COUNT> pairs{};
  int index = 0;
  for (unsigned first = 0; first < CODE_LENGTH; ++first) {
    for (unsigned second = first + 2; second < CODE_LENGTH; ++second) {
      pairs[index++] = static_cast<MatchMask>((1U << first) | (1U << second));
    }
  }
  return pairs;
}();

// Bit i stands for MATCH_PAIRS[i].
using PairSet = std::uint16_t;
inline constexpr PairSet ALL_PAIRS = (1U << PAIR_COUNT) - 1;

// Only the first guesses take part in the search; any further ones, which no screen makes, are
// checked on each code found.
inline constexpr std::size_t MAX_LANES = 8;

// Per slot, the pairs that cover it.
inline constexpr std::array<PairSet, CODE_LENGTH> PAIRS_COVERING = [] {
  std::array<PairSet, CODE_LENGTH> covering{};
  for (int pair = 0; pair < PAIR_COUNT; ++pair) {
    for (int slot = 0; slot < CODE_LENGTH; ++slot) {
      if (((MATCH_PAIRS[pair] >> slot) & 1U) != 0) {
        covering[slot] = static_cast<PairSet>(covering[slot] | (1U << pair));
      }
    }
  }
  return covering;
}();

// Per set of slots, the pairs that cover none of them.
inline constexpr std::array<PairSet, 1U << CODE_LENGTH> PAIRS_AVOIDING = [] {
  std::array<PairSet, 1U << CODE_LENGTH> avoiding{};
  for (unsigned slots = 0; slots < avoiding.size(); ++slots) {
    for (int pair = 0; pair < PAIR_COUNT; ++pair) {
      if ((MATCH_PAIRS[pair] & slots) == 0) {
        avoiding[slots] = static_cast<PairSet>(avoiding[slots] | (1U << pair));
      }
    }
  }
  return avoiding;
}();

// The two slots of each pair.
inline constexpr std::array<std::array<int, 2>, PAIR_COUNT> PAIR_SLOTS = [] {
  std::array<std::array<int, 2>, PAIR_COUNT> slots{};
  for (int pair = 0; pair < PAIR_COUNT; ++pair) {
    const unsigned mask = MATCH_PAIRS[pair];
    slots[pair] = {std::countr_zero(mask), std::countr_zero(mask & (mask - 1))};
  }
  return slots;
}();

struct PairTables {
  std::span<const Guess> guesses;  // the first `lane_count` of them take part
  std::size_t lane_count = 0;
  // equal_slots[g][h], for g < h: the slots where guesses g and h hold the same digit.
  std::uint8_t equal_slots[MAX_LANES][MAX_LANES]{};
  // with_match_at[g][h][k], for g < h: the pairs of guess h that can hold together with a
  // match of guess g at slot k. Where the guesses hold the same digit at k, those that take k
  // too; where they differ, those that leave k. In both cases, those that leave the slot where
  // h holds g's digit, which the code already holds at k. Only the entries of the guesses
  // present are written, and only they are read.
  PairSet with_match_at[MAX_LANES][MAX_LANES][CODE_LENGTH];
  // The digits that some guess holds at slot k: a free slot may hold none of them.
  DigitSet held[CODE_LENGTH]{};
  // Per guess, pairs to try first: where a known answer matches it, when looking for another.
  PairSet try_first[MAX_LANES]{};
};

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept;

// The pairs of guess `later` that hold together with pair `pair` of guess `lane`: where the
// guesses agree outside the pair, `later` may not match either, and each slot of the pair
// allows what `with_match_at` says.
inline PairSet allowed_pairs(const PairTables& tables, std::size_t lane, int pair,
                             std::size_t later) noexcept {
  const auto& [first, second] = PAIR_SLOTS[pair];
  const PairSet(&with_match_at)[CODE_LENGTH] = tables.with_match_at[lane][later];
  return static_cast<PairSet>(
      PAIRS_AVOIDING[tables.equal_slots[lane][later] & ~unsigned{MATCH_PAIRS[pair]}] &
      with_match_at[first] & with_match_at[second]);
}

// A partial shape: the slots the picks so far fix (EMPTY_SLOT elsewhere) and their digits.
struct Shape {
  PartialCode slots{EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT,
                    EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
  DigitSet used = 0;
};

inline Shape with_pair(const Shape& shape, const Guess& guess, int pair) noexcept {
  Shape next = shape;
  for (unsigned slots = MATCH_PAIRS[pair]; slots != 0; slots &= slots - 1) {
    const int slot = std::countr_zero(slots);
    next.slots[slot] = guess[slot];
    next.used = static_cast<DigitSet>(next.used | digit_bit(guess[slot]));
  }
  return next;
}

// Picks a pair for each guess from `Lane` on, among `options` (per guess, the pairs that every
// earlier pick allows). The number of guesses is a template argument, so the loops over the
// later guesses unroll. A branch is left as soon as `visitor.cuts(shape)` says none of its
// codes can matter; `visitor.on_shape(shape)` gets every complete shape and returns true to
// stop; so does this when stopped.
template <std::size_t Lanes, std::size_t Lane, class Visitor>
bool search_pairs(const PairTables& tables, const std::array<PairSet, MAX_LANES>& options,
                  const Shape& shape, Visitor& visitor) {
  if constexpr (Lane == Lanes) {
    return visitor.on_shape(shape);
  } else {
    const PairSet first = options[Lane] & tables.try_first[Lane];
    for (const unsigned group : {unsigned{first}, options[Lane] & ~unsigned{first}}) {
      for (unsigned pairs = group; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const Shape next = with_pair(shape, tables.guesses[Lane], pair);
        if (visitor.cuts(next)) {
          continue;
        }
        std::array<PairSet, MAX_LANES> narrowed = options;
        bool open = true;
        for (std::size_t later = Lane + 1; later < Lanes; ++later) {
          narrowed[later] &= allowed_pairs(tables, Lane, pair, later);
          open = open && narrowed[later] != 0;
        }
        if (open && search_pairs<Lanes, Lane + 1>(tables, narrowed, next, visitor)) {
          return true;
        }
      }
    }
    return false;
  }
}

// Runs the search instantiated for each possible number of guesses whose count matches.
template <class Visitor, std::size_t... LaneCounts>
bool search_for_lane_count(const PairTables& tables, Visitor& visitor,
                           std::index_sequence<LaneCounts...> /*counts*/) {
  std::array<PairSet, MAX_LANES> options;
  options.fill(ALL_PAIRS);
  bool stopped = false;
  const bool matched =
      ((tables.lane_count == LaneCounts &&
        (stopped = search_pairs<LaneCounts, 0>(tables, options, Shape{}, visitor), true)) ||
       ...);
  static_cast<void>(matched);
  return stopped;
}

// Runs the visitor over every shape, as `search_pairs` describes.
template <class Visitor>
bool search_shapes(const PairTables& tables, Visitor& visitor) {
  return search_for_lane_count(tables, visitor, std::make_index_sequence<MAX_LANES + 1>{});
}

// Every code the search gives fits the guesses it took part; the others, past MAX_LANES, are
// checked here.
inline bool fits_guesses_beyond_lanes(const Code& code, std::span<const Guess> guesses) noexcept {
  if (guesses.size() <= MAX_LANES) {
    return true;
  }
  return std::all_of(guesses.begin() + MAX_LANES, guesses.end(),
                     [&code](const Guess& guess) { return guess_fits_code(code, guess); });
}

// Fills the free slots of a shape, from `slot` on, with distinct unused digits that no guess
// holds there, in ascending order: one shape's codes come in ascending order. `on_code` returns
// true to stop; so does this when stopped.
template <class OnCode>
bool complete_free_slots(const PairTables& tables, PartialCode& slots, int slot, DigitSet used,
                         OnCode& on_code) {
  while (slot < CODE_LENGTH && slots[slot] != EMPTY_SLOT) {
    ++slot;
  }
  if (slot == CODE_LENGTH) {
    return on_code(static_cast<const Code&>(slots));
  }
  bool stop = false;
  for (unsigned free = ALL_DIGITS & ~tables.held[slot] & ~unsigned{used}; free != 0 && !stop;
       free &= free - 1) {
    const auto digit = static_cast<Digit>(std::countr_zero(free));
    slots[slot] = digit;
    stop = complete_free_slots(tables, slots, slot + 1,
                               static_cast<DigitSet>(used | digit_bit(digit)), on_code);
  }
  slots[slot] = EMPTY_SLOT;
  return stop;
}

}  // namespace safe_puzzle::detail
