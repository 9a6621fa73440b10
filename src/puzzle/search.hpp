#pragma once
// The search behind the solver and the uniqueness check.
//
// A code fits when every guess has exactly two matches, no two of them neighbours. The search
// builds the code's shape, the slots whose digit matches some guess, one guess at a time: the
// first guess that still lacks a match picks the slot of its next one, and that slot takes the
// guess's digit. Slots that no guess claims are free, and any unused digit that no guess holds
// there may fill them. Codes that differ only in free digits share one shape, and every branch
// serves a guess that must be matched somewhere, so the tree stays small.
//
// The first eight guesses are bit lanes of a byte (bit g for guess g), and a word holds one
// such byte per slot, so a few operations ask a question of every guess in every slot. Further
// guesses, which no screen makes, only take part in the final check of each code.

#include <bit>
#include <cstdint>
#include <span>

#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

using GuessLanes = std::uint8_t;
inline constexpr std::size_t MAX_LANES = 8;

// Byte k stands for slot k; the eighth byte stays clear.
using SlotLanes = std::uint64_t;
inline constexpr SlotLanes ALL_SLOTS = 0x00FF'FFFF'FFFF'FFFFULL;

inline constexpr DigitSet ALL_DIGITS = (1U << DIGIT_COUNT) - 1;

constexpr unsigned slot_shift(int slot) noexcept { return 8U * static_cast<unsigned>(slot); }

constexpr GuessLanes lanes_at(SlotLanes lanes, int slot) noexcept {
  return static_cast<GuessLanes>(lanes >> slot_shift(slot));
}

// The lanes set in any slot.
constexpr GuessLanes lanes_anywhere(SlotLanes lanes) noexcept {
  lanes |= lanes >> 32U;
  lanes |= lanes >> 16U;
  lanes |= lanes >> 8U;
  return static_cast<GuessLanes>(lanes);
}

// Byte g stands for lane g, bit k of it for slot k: the same facts seen from each guess.
using LaneSlots = std::uint64_t;

constexpr unsigned lane_slots(LaneSlots slots, std::size_t lane) noexcept {
  return static_cast<unsigned>(slots >> (8U * lane)) & 0x7FU;
}

// Byte g of the result is 1 for each lane g in `lanes`.
constexpr LaneSlots spread_lanes(GuessLanes lanes) noexcept {
  LaneSlots spread = 0;
  for (unsigned lane = 0; lane < MAX_LANES; ++lane) {
    spread |= LaneSlots{(lanes >> lane) & 1U} << (8U * lane);
  }
  return spread;
}

struct LaneTables {
  std::span<const Guess> guesses;  // the first `lane_count` of them are the lanes
  std::size_t lane_count = 0;
  GuessLanes all = 0;
  // Per digit, the lanes whose guess holds it, slot by slot.
  SlotLanes holds[DIGIT_COUNT]{};
  // Per digit, the slot where each lane's guess holds it.
  LaneSlots slot_of[DIGIT_COUNT]{};
  // Bit k of entry t-1 is set when t lanes or more share one digit at slot k: a slot gives at
  // most that many matches, which bounds what the unclaimed slots can still give.
  unsigned sharing_at_least[MAX_LANES]{};
  // Per lane, slots to try first: where a known answer matches it, when looking for another.
  unsigned try_first[MAX_LANES]{};
  // The digits that some lane holds at slot k: a free slot may hold none of them.
  DigitSet held[CODE_LENGTH]{};
};

LaneTables make_lane_tables(std::span<const Guess> guesses) noexcept;

struct ShapeState {
  PartialCode slots{EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT,
                    EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
  SlotLanes unclaimed = ALL_SLOTS;  // 0xFF in the byte of every slot not yet claimed
  unsigned unclaimed_slots = (1U << CODE_LENGTH) - 1;
  DigitSet used = 0;
  GuessLanes matched_once = 0;   // at least one match
  GuessLanes matched_twice = 0;  // the quota is full: one more match breaks the guess
  int matches_lacking = 0;       // summed over the lanes
  SlotLanes matched = 0;         // lanes matched by the digit in each slot
  SlotLanes closed = 0;          // lanes whose digit in each slot is used in the code
  LaneSlots matched_slots = 0;   // the same two, seen from each lane
  LaneSlots closed_slots = 0;
};

// The slots where `lane` could take its next match.
inline unsigned candidate_slots(const ShapeState& state, std::size_t lane) noexcept {
  const unsigned matched = lane_slots(state.matched_slots, lane);
  return state.unclaimed_slots & ~lane_slots(state.closed_slots, lane) &
         ~((matched << 1U) | (matched >> 1U));
}

// The state before any slot is claimed.
ShapeState start_shape(const LaneTables& tables) noexcept;

// The lanes whose guess can still fit some completion: two matches already, or enough open
// slots to reach two, no two of them neighbours. A slot is open for a lane when it is still
// unclaimed, the lane's digit there is unused and no neighbour matches the lane. The largest
// such pick, capped at two, is the best(k) recurrence run over all lanes and slots at once.
inline GuessLanes still_possible_lanes(const ShapeState& state) noexcept {
  const SlotLanes beside = (state.matched << 8U) | (state.matched >> 8U);
  const SlotLanes open = state.unclaimed & ~state.closed & ~beside;
  SlotLanes open_up_to = open;  // byte k: open in some slot from 0 to k
  open_up_to |= open_up_to << 8U;
  open_up_to |= open_up_to << 16U;
  open_up_to |= open_up_to << 32U;
  const GuessLanes two_apart = lanes_anywhere(open & (open_up_to << 16U));
  return static_cast<GuessLanes>(state.matched_twice | (state.matched_once & lanes_anywhere(open)) |
                                 two_apart);
}

constexpr int count_bits(unsigned bits) noexcept {
  int count = 0;
  for (; bits != 0; bits &= bits - 1) {
    ++count;
  }
  return count;
}

// Whether the unclaimed slots can still give every lane the matches it lacks.
inline bool enough_capacity(const LaneTables& tables, const ShapeState& state) noexcept {
  int capacity = 0;
  for (std::size_t sharing = 0; sharing < MAX_LANES && capacity < state.matches_lacking;
       ++sharing) {
    const unsigned slots = state.unclaimed_slots & tables.sharing_at_least[sharing];
    if (slots == 0) {
      break;
    }
    capacity += count_bits(slots);
  }
  return capacity >= state.matches_lacking;
}

// Puts an unused `digit` into the unclaimed `slot`. Returns false when that gives some guess a
// third match or two neighbouring ones, or leaves one unable to reach two.
inline bool claim_slot(const LaneTables& tables, ShapeState& state, int slot,
                       Digit digit) noexcept {
  const GuessLanes matches = lanes_at(tables.holds[digit], slot);
  const GuessLanes beside =
      static_cast<GuessLanes>((slot > 0 ? lanes_at(state.matched, slot - 1) : 0) |
                              lanes_at(state.matched, slot + 1));
  if ((matches & (state.matched_twice | beside)) != 0) {
    return false;
  }
  state.slots[slot] = digit;
  state.unclaimed &= ~(SlotLanes{0xFF} << slot_shift(slot));
  state.unclaimed_slots &= ~(1U << static_cast<unsigned>(slot));
  state.used = static_cast<DigitSet>(state.used | digit_bit(digit));
  state.matched_twice = static_cast<GuessLanes>(state.matched_twice | (state.matched_once & matches));
  state.matched_once = static_cast<GuessLanes>(state.matched_once | matches);
  state.matched |= SlotLanes{matches} << slot_shift(slot);
  state.closed |= tables.holds[digit];
  state.matched_slots |= spread_lanes(matches) << static_cast<unsigned>(slot);
  state.closed_slots |= tables.slot_of[digit];
  state.matches_lacking -= count_bits(matches);
  return enough_capacity(tables, state) && (tables.all & ~still_possible_lanes(state)) == 0;
}

// Gives `lane` its next match in a slot from `first_slot` on, then goes on with the next lane
// that lacks one. `on_shape(state)` gets every complete shape and returns true to stop; so do
// these functions when stopped.
template <class OnShape>
bool search_shapes(const LaneTables& tables, const ShapeState& state, std::size_t lane,
                   OnShape& on_shape);

template <class OnShape>
bool claim_next_match(const LaneTables& tables, const ShapeState& state, std::size_t lane,
                      unsigned allowed_slots, OnShape& on_shape) {
  const Guess& guess = tables.guesses[lane];
  const unsigned candidates = candidate_slots(state, lane) & allowed_slots;
  const unsigned first = candidates & tables.try_first[lane];
  for (const unsigned group : {first, candidates & ~first}) {
    for (unsigned slots = group; slots != 0; slots &= slots - 1) {
      const int slot = std::countr_zero(slots);
      ShapeState next = state;
      if (!claim_slot(tables, next, slot, guess[slot])) {
        continue;
      }
      // A guess that had no match picks its pair in ascending order, so each pair comes once.
      const bool stop =
          ((next.matched_twice >> lane) & 1U) != 0
              ? search_shapes(tables, next, lane + 1, on_shape)
              : claim_next_match(tables, next, lane, ~0U << static_cast<unsigned>(slot + 2),
                                 on_shape);
      if (stop) {
        return true;
      }
    }
  }
  return false;
}

template <class OnShape>
bool search_shapes(const LaneTables& tables, const ShapeState& state, std::size_t lane,
                   OnShape& on_shape) {
  while (lane < tables.lane_count && ((state.matched_twice >> lane) & 1U) != 0) {
    ++lane;
  }
  if (lane == tables.lane_count) {
    return on_shape(state);
  }
  return claim_next_match(tables, state, lane, ~0U, on_shape);
}

// Fills the free slots of a complete shape, from `slot` on, with distinct unused digits that no
// guess holds there, in ascending order: one shape's codes come in ascending order.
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
