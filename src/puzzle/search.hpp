#pragma once
// The search behind the solver and the uniqueness check.
//
// A code fits a guess when they match at exactly one of the fifteen pairs of slots that are not
// neighbours, and nowhere else. So the search picks one pair per guess. Whether the picks of
// two guesses can hold together depends on those two guesses alone:
//   - where the guesses hold the same digit, either both pairs take that slot or neither does;
//   - where they differ, at most one of the pairs takes it;
//   - a digit that one guess puts into the code may not stand at another slot in the other's pair.
// What each pick allows for each later guess comes from a few table look-ups, so picking is a
// matter of intersecting small bit sets. The picks fix the digits of the slots they
// cover (the shape); the other slots are free and take distinct unused digits that no guess
// holds there.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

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

inline constexpr std::uint8_t NOWHERE = CODE_LENGTH;

struct PairTables {
  std::span<const Guess> guesses;  // the first `lane_count` of them take part
  std::size_t lane_count = 0;
  // equal_slots[g][h]: the slots where guesses g and h hold the same digit.
  std::uint8_t equal_slots[MAX_LANES][MAX_LANES]{};
  // slot_of[g][d]: the slot where guess g holds digit d, or NOWHERE.
  std::uint8_t slot_of[MAX_LANES][DIGIT_COUNT]{};
  // The digits that some guess holds at slot k: a free slot may hold none of them.
  DigitSet held[CODE_LENGTH]{};
  // Per guess, pairs to try first: where a known answer matches it, when looking for another.
  PairSet try_first[MAX_LANES]{};
  // allowed[g][i][h], for h > g: the pairs of guess h that hold together with pair i of guess g,
  // worked out the first time pair i of guess g is picked (bit i of worked_out[g]). The rest stays
  // uninitialised: a search meets only some of the entries, and clearing them all would cost
  // more than working them out.
  PairSet worked_out[MAX_LANES]{};
  PairSet allowed[MAX_LANES][PAIR_COUNT][MAX_LANES];
};

PairTables make_pair_tables(std::span<const Guess> guesses) noexcept;

// The pairs of guess `other` that hold together with pair `pair` of guess `lane`: the digits the
// two pairs fix must agree where they share a slot, be distinct elsewhere, and match neither
// guess outside its own pair.
inline PairSet work_out_allowed_pairs(const PairTables& tables, std::size_t lane, int pair,
                                      std::size_t other) noexcept {
  const unsigned equal = tables.equal_slots[lane][other];
  const unsigned covered = MATCH_PAIRS[pair];
  // Where the guesses agree, both pairs take the slot or neither does.
  unsigned pairs = PAIRS_AVOIDING[equal & ~covered];
  const Guess& guess = tables.guesses[lane];
  for (unsigned slots = covered; slots != 0; slots &= slots - 1) {
    const int slot = std::countr_zero(slots);
    // Where they differ, the slot holds this pair's digit, so `other` cannot match there.
    pairs &= ((equal >> slot) & 1U) != 0 ? PAIRS_COVERING[slot] : ~unsigned{PAIRS_COVERING[slot]};
    // Nor can `other` match that digit anywhere else.
    const int elsewhere = tables.slot_of[other][guess[slot]];
    if (elsewhere != slot && elsewhere != NOWHERE) {
      pairs &= ~unsigned{PAIRS_COVERING[elsewhere]};
    }
  }
  return static_cast<PairSet>(pairs);
}

// The row of `allowed` for pair `pair` of guess `lane`.
inline const PairSet* allowed_pairs(PairTables& tables, std::size_t lane, int pair) noexcept {
  PairSet* row = tables.allowed[lane][pair];
  if (((tables.worked_out[lane] >> pair) & 1U) == 0) {
    tables.worked_out[lane] = static_cast<PairSet>(tables.worked_out[lane] | (1U << pair));
    // Picks go in the order of the guesses, so only later guesses need a row entry.
    const std::size_t lanes = std::min(tables.lane_count, MAX_LANES);
    for (std::size_t later = lane + 1; later < lanes; ++later) {
      row[later] = work_out_allowed_pairs(tables, lane, pair, later);
    }
  }
  return row;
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
bool search_pairs(PairTables& tables, const std::array<PairSet, MAX_LANES>& options,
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
        if constexpr (Lane + 1 < Lanes) {
          const PairSet* allowed = allowed_pairs(tables, Lane, pair);
          for (std::size_t later = Lane + 1; later < Lanes; ++later) {
            narrowed[later] &= allowed[later];
            open = open && narrowed[later] != 0;
          }
        }
        if (open && search_pairs<Lanes, Lane + 1>(tables, narrowed, next, visitor)) {
          return true;
        }
      }
    }
    return false;
  }
}

// Runs the visitor over every shape, as `search_pairs` describes.
template <class Visitor>
bool search_shapes(PairTables& tables, Visitor& visitor) {
  std::array<PairSet, MAX_LANES> options;
  options.fill(ALL_PAIRS);
  const Shape empty;
  switch (tables.lane_count) {
    case 0:
      return search_pairs<0, 0>(tables, options, empty, visitor);
    case 1:
      return search_pairs<1, 0>(tables, options, empty, visitor);
    case 2:
      return search_pairs<2, 0>(tables, options, empty, visitor);
    case 3:
      return search_pairs<3, 0>(tables, options, empty, visitor);
    case 4:
      return search_pairs<4, 0>(tables, options, empty, visitor);
    case 5:
      return search_pairs<5, 0>(tables, options, empty, visitor);
    case 6:
      return search_pairs<6, 0>(tables, options, empty, visitor);
    case 7:
      return search_pairs<7, 0>(tables, options, empty, visitor);
    default:
      static_assert(MAX_LANES == 8);
      return search_pairs<8, 0>(tables, options, empty, visitor);
  }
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
