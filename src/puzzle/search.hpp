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
  GuessLanes all = 0;
};

// Builds the tables for at most MAX_LANES guesses.
LaneTables make_lane_tables(std::span<const Guess> guesses) noexcept;

// What the search knows once slots 0 to depth-1 are filled.
struct SearchState {
  int depth = 0;
  DigitSet used = 0;
  GuessLanes matched_once = 0;   // at least one exact match so far
  GuessLanes matched_twice = 0;  // the guess's quota is full: one more match breaks it
  GuessLanes matched_last = 0;   // a match in the slot just filled: the next one may not match
  // Lanes whose guess digit at slot k is still unused, so that k could still match.
  GuessLanes open[CODE_LENGTH]{};
};

inline SearchState start_state(const LaneTables& tables) noexcept {
  SearchState state;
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

// Puts `digit` into the next slot. Returns false when some guess can no longer fit.
inline bool place_digit(const LaneTables& tables, const SearchState& state, Digit digit,
                        SearchState& next) noexcept {
  const int slot = state.depth;
  const GuessLanes matches = tables.holds[slot][digit];
  if ((matches & (state.matched_twice | state.matched_last)) != 0) {
    return false;  // a third match, or two neighbouring ones
  }
  next.depth = slot + 1;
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

// Fills the slots from the left with digits in ascending order, so complete codes come in
// ascending order. `on_code` gets each code that fits every lane and returns true to stop.
// Returns true when stopped.
template <class OnCode>
bool search(const LaneTables& tables, const SearchState& state, Code& code, OnCode& on_code) {
  for (unsigned free = ALL_DIGITS & ~state.used; free != 0; free &= free - 1) {
    const auto digit = static_cast<Digit>(std::countr_zero(free));
    SearchState next;
    if (!place_digit(tables, state, digit, next)) {
      continue;
    }
    code[state.depth] = digit;
    const bool stop =
        next.depth == CODE_LENGTH ? on_code(code) : search(tables, next, code, on_code);
    if (stop) {
      return true;
    }
  }
  return false;
}

}  // namespace safe_puzzle::detail
