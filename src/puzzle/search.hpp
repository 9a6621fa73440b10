#pragma once
// The depth-first search behind the solver. Every guess is a bit lane of a 64-bit word, so
// one step tests all of them together; the state after each slot is kept incrementally.

#include <bit>
#include <cstdint>
#include <span>

#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

// Bit g stands for guess g.
using GuessLanes = std::uint64_t;
inline constexpr std::size_t MAX_LANES = 64;

struct LaneTables {
  // Lanes whose guess holds digit v at slot k.
  GuessLanes holds[CODE_LENGTH][DIGIT_COUNT]{};
  // How many lanes hold digit v at slot k.
  int holders[CODE_LENGTH][DIGIT_COUNT]{};
  // The digits that some lane holds at slot k.
  DigitSet held[CODE_LENGTH]{};
  // The most matches that slots k to 6 can still give: per slot, the most lanes sharing one
  // digit there. Every lane needs two matches, so this bounds the search from above.
  int match_capacity_from[CODE_LENGTH + 1]{};
  GuessLanes all = 0;
};

// Builds the tables for at most MAX_LANES guesses.
LaneTables make_lane_tables(std::span<const Guess> guesses) noexcept;

// What the search knows once slots 0 to depth-1 are filled.
struct SearchState {
  int depth = 0;
  DigitSet used = 0;
  int matches_lacking = 0;  // over all lanes, REQUIRED_MATCHES each
  GuessLanes matched_once = 0;   // at least one exact match so far
  GuessLanes matched_twice = 0;  // the guess's quota is full: one more match breaks it
  GuessLanes matched_last = 0;   // a match in the slot just filled: the next one may not match
  // Lanes whose guess digit at slot k is still unused, so that k could still match.
  GuessLanes open[CODE_LENGTH]{};
};

inline SearchState start_state(const LaneTables& tables) noexcept {
  SearchState state;
  state.matches_lacking = REQUIRED_MATCHES * std::popcount(tables.all);
  for (GuessLanes& lanes : state.open) {
    lanes = tables.all;
  }
  return state;
}

// The lanes whose guess can still fit some completion: two matches already, or enough open
// slots left, no two neighbours, to reach two. The largest such pick, capped at two, is the
// best(k) recurrence run over all lanes at once.
inline GuessLanes still_possible_lanes(const SearchState& state) noexcept {
  GuessLanes any_open = 0;
  GuessLanes two_apart = 0;
  GuessLanes open_before_previous = 0;
  GuessLanes open_up_to_previous = 0;
  for (int slot = state.depth; slot < CODE_LENGTH; ++slot) {
    GuessLanes open = state.open[slot];
    if (slot == state.depth) {
      open &= ~state.matched_last;
    }
    two_apart |= open & open_before_previous;
    open_before_previous = open_up_to_previous;
    open_up_to_previous |= open;
    any_open |= open;
  }
  return state.matched_twice | (state.matched_once & any_open) | two_apart;
}

// Whether the slots left can still give every lane the matches it lacks.
inline bool enough_matches_left(const LaneTables& tables, const SearchState& state) noexcept {
  return state.matches_lacking <= tables.match_capacity_from[state.depth];
}

// Puts `digit` into the next slot. Returns false when some guess can no longer fit; the
// cheap tests come first.
inline bool place_digit(const LaneTables& tables, const SearchState& state, Digit digit,
                        SearchState& next) noexcept {
  const int slot = state.depth;
  const GuessLanes matches = tables.holds[slot][digit];
  if ((matches & (state.matched_twice | state.matched_last)) != 0) {
    return false;  // a third match, or two neighbouring ones
  }
  next.depth = slot + 1;
  next.matches_lacking = state.matches_lacking - tables.holders[slot][digit];
  if (!enough_matches_left(tables, next)) {
    return false;
  }
  next.used = static_cast<DigitSet>(state.used | digit_bit(digit));
  next.matched_twice = state.matched_twice | (state.matched_once & matches);
  next.matched_once = state.matched_once | matches;
  next.matched_last = matches;
  for (int later = slot + 1; later < CODE_LENGTH; ++later) {
    next.open[later] = state.open[later] & ~tables.holds[later][digit];
  }
  return (tables.all & ~still_possible_lanes(next)) == 0;
}

inline constexpr DigitSet ALL_DIGITS = (1U << DIGIT_COUNT) - 1;

// The slot's digit matches no guess: only the lanes' quotas and open slots move on. Which
// digit it is gets decided later, by `complete_free_slots`.
inline bool place_free_slot(const LaneTables& tables, const SearchState& state,
                            SearchState& next) noexcept {
  next = state;
  next.depth = state.depth + 1;
  next.matched_last = 0;
  return enough_matches_left(tables, next) && (tables.all & ~still_possible_lanes(next)) == 0;
}

// The search runs in two stages. The first fills the slots from the left with either a
// digit that some guess holds there (which fixes the matches of that slot) or a free mark for
// a digit that no guess holds there; the many codes that differ only in their free digits share
// one branch, which keeps the tree small. At the end every guess has its two matches, and
// `on_shape` gets the slots (EMPTY_SLOT where free) with the digits already used. It returns
// true to stop; so does the search when stopped.
template <class OnShape>
bool search_shapes(const LaneTables& tables, const SearchState& state, PartialCode& slots,
                   OnShape& on_shape) {
  const int slot = state.depth;
  auto descend = [&](const SearchState& next) {
    return next.depth == CODE_LENGTH ? on_shape(slots, next.used)
                                     : search_shapes(tables, next, slots, on_shape);
  };
  for (unsigned held = tables.held[slot] & ~unsigned{state.used}; held != 0; held &= held - 1) {
    const auto digit = static_cast<Digit>(std::countr_zero(held));
    SearchState next;
    if (place_digit(tables, state, digit, next)) {
      slots[slot] = digit;
      if (descend(next)) {
        return true;
      }
    }
  }
  SearchState next;
  if ((ALL_DIGITS & ~tables.held[slot] & ~state.used) != 0 &&
      place_free_slot(tables, state, next)) {
    slots[slot] = EMPTY_SLOT;
    if (descend(next)) {
      return true;
    }
  }
  slots[slot] = EMPTY_SLOT;
  return false;
}

// The second stage: fills the free slots from `slot` on with distinct unused digits that no
// guess holds there, in ascending order, so one shape's codes come in ascending order.
// `on_code` returns true to stop; so does this when stopped.
template <class OnCode>
bool complete_free_slots(const LaneTables& tables, PartialCode& slots, int slot, DigitSet used,
                         OnCode& on_code) {
  while (slot < CODE_LENGTH && slots[slot] != EMPTY_SLOT) {
    ++slot;
  }
  if (slot == CODE_LENGTH) {
    return on_code(static_cast<const Code&>(slots));
  }
  for (unsigned free = ALL_DIGITS & ~tables.held[slot] & ~unsigned{used}; free != 0;
       free &= free - 1) {
    const auto digit = static_cast<Digit>(std::countr_zero(free));
    slots[slot] = digit;
    if (complete_free_slots(tables, slots, slot + 1,
                            static_cast<DigitSet>(used | digit_bit(digit)), on_code)) {
      slots[slot] = EMPTY_SLOT;
      return true;
    }
  }
  slots[slot] = EMPTY_SLOT;
  return false;
}

}  // namespace safe_puzzle::detail
