#pragma once
// Internal: the search behind the solver and the uniqueness check.
//
// A code fits a guess when they match at exactly one of the pairs of positions that are not
// neighbours (fifteen with seven positions, 36 with ten), and nowhere else. So the search picks one
// pair per guess, and the picks fix the digits of the positions they cover (the shape). The other
// positions are free: they take distinct unused digits that no guess holds there, so they match no
// guess.
//
// Checking the picks two guesses at a time is enough. A set of picks goes wrong only in one of
// three ways, and each involves two picks at most:
//   - a position gets two different digits, from two picks;
//   - a digit lands at two positions, from two picks (or from one pick of a guess that repeats
//     a digit, which that guess's own pairs rule out);
//   - a position fixed by one guess's pick holds the digit another guess has there, so the
//     other guess matches outside its own pair.
// For example, g = 0123456 and h = 0789123. If g picks positions {0, 2}, the code reads
// 0_2____. The guesses agree at position 0, so h must take 0 as well, and h may not take 2
// (its 8 there would be a second digit at that position). h's {0, 4} gives 0_2_1__, which
// holds; h's {0, 5} would put a second 2 into the code, at position 5: refused. Each verdict
// needed g's pick and h's pick only.
// What a pick allows for each later guess comes from three table look-ups, so picking is a
// matter of intersecting small bit sets. The length is read at run time: against a build with
// seven positions fixed when compiled, whole puzzles of seven digits came out within 2% (one
// run of 400 graded puzzles, processor time), so one build serves every length.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "puzzle/pairs.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::detail {

inline constexpr DigitSet ALL_DIGITS = (1U << DIGIT_COUNT) - 1;

// Only the first guesses take part in the search; any further ones are checked on each code
// found.
inline constexpr std::size_t MAX_SEARCHED_GUESSES = 8;

struct PairTables {
  const PairList* pairs = nullptr;    // the pairs of the guesses' length
  const PairSet* avoiding = nullptr;  // its pairs_avoiding_table
  int length = 0;
  std::span<const Guess> guesses;  // the first `searched_count` of them take part
  std::size_t searched_count = 0;
  // Per guess, the pairs it can take at all: those whose two digits differ.
  std::array<PairSet, MAX_SEARCHED_GUESSES> own_pairs{};
  // equal_positions[g][h], for g < h: the positions where guesses g and h hold the same digit.
  MatchMask equal_positions[MAX_SEARCHED_GUESSES][MAX_SEARCHED_GUESSES]{};
  // with_match_at[g][h][k], for g < h: the pairs of guess h that can hold together with a
  // match of guess g at position k. Where the guesses hold the same digit at k, those that
  // take k too; where they differ, those that leave k. In both cases, those that leave every
  // other position where h holds g's digit, which the code already holds at k.
  // Only the entries of guesses that take part are filled.
  PairSet with_match_at[MAX_SEARCHED_GUESSES][MAX_SEARCHED_GUESSES][MAX_CODE_LENGTH];
  // Per position, the digits that some guess holds there: a free position takes none of them.
  DigitSet guessed_at[MAX_CODE_LENGTH]{};
  // Per guess, pairs to try first: where a known answer matches it, when looking for another.
  std::array<PairSet, MAX_SEARCHED_GUESSES> try_first{};
};

// Precondition: at least one guess; all of one length 4 to 10; every digit 0 to 9.
PairTables make_pair_tables(std::span<const Guess> guesses) noexcept;

// The pairs of guess `later` that hold together with pair `pair` of guess `earlier`: where the
// guesses agree outside the pair, `later` may not match either, and each position of the pair
// allows what `with_match_at` says.
inline PairSet allowed_pairs(const PairTables& tables, std::size_t earlier, int pair,
                             std::size_t later) noexcept {
  const auto& [first, second] = tables.pairs->positions[pair];
  const PairSet(&with_match_at)[MAX_CODE_LENGTH] = tables.with_match_at[earlier][later];
  return tables.avoiding[tables.equal_positions[earlier][later] &
                         ~unsigned{tables.pairs->masks[pair]}] &
         with_match_at[first] & with_match_at[second];
}

// A partial shape: the positions the picks so far fix (EMPTY_POSITION elsewhere), their digits.
struct Shape {
  PartialCode digits;
  DigitSet used = 0;
};

inline Shape with_pair(const PairTables& tables, const Shape& shape, const Guess& guess,
                       int pair) noexcept {
  Shape next = shape;
  for (const int position : tables.pairs->positions[pair]) {
    next.digits[position] = guess[position];
    next.used = static_cast<DigitSet>(next.used | digit_bit(guess[position]));
  }
  return next;
}

// Picks a pair for each guess from `guess_index` on, among `options` (per guess, the pairs
// that every earlier pick allows). A branch is left as soon as `visitor.cuts(shape)` says none
// of its codes can matter; `visitor.on_shape(shape)` gets every complete shape and returns true
// to stop; so does this when stopped.
template <class Visitor>
bool search_pairs(const PairTables& tables,
                  const std::array<PairSet, MAX_SEARCHED_GUESSES>& options, std::size_t guess_index,
                  const Shape& shape, Visitor& visitor) {
  if (guess_index == tables.searched_count) {
    return visitor.on_shape(shape);
  }
  const PairSet first = options[guess_index] & tables.try_first[guess_index];
  for (const PairSet group : {first, options[guess_index] & ~first}) {
    for (PairSet pairs = group; pairs != 0; pairs &= pairs - 1) {
      const int pair = std::countr_zero(pairs);
      const Shape next = with_pair(tables, shape, tables.guesses[guess_index], pair);
      if (visitor.cuts(next)) {
        continue;
      }
      std::array<PairSet, MAX_SEARCHED_GUESSES> narrowed = options;
      bool open = true;
      for (std::size_t later = guess_index + 1; later < tables.searched_count && open; ++later) {
        narrowed[later] &= allowed_pairs(tables, guess_index, pair, later);
        open = narrowed[later] != 0;
      }
      if (open && search_pairs(tables, narrowed, guess_index + 1, next, visitor)) {
        return true;
      }
    }
  }
  return false;
}

// Runs the visitor over every shape, as `search_pairs` describes.
template <class Visitor>
bool search_shapes(const PairTables& tables, Visitor& visitor) {
  return search_pairs(tables, tables.own_pairs, 0,
                      Shape{PartialCode(tables.length, EMPTY_POSITION), 0}, visitor);
}

// Every code the search gives fits the guesses that took part; the others, past
// MAX_SEARCHED_GUESSES, are checked here.
inline bool fits_unsearched_guesses(const Code& code, std::span<const Guess> guesses) noexcept {
  if (guesses.size() <= MAX_SEARCHED_GUESSES) {
    return true;
  }
  return std::all_of(guesses.begin() + MAX_SEARCHED_GUESSES, guesses.end(),
                     [&code](const Guess& guess) { return guess_fits_code(code, guess); });
}

// Fills the free positions of a shape, from `position` on, with distinct unused digits that no
// guess holds there, in ascending order: one shape's codes come in ascending order. `on_code`
// returns true to stop; so does this when stopped.
template <class OnCode>
bool complete_free_positions(const PairTables& tables, PartialCode& digits, int position,
                             DigitSet used, OnCode& on_code) {
  while (position < tables.length && digits[position] != EMPTY_POSITION) {
    ++position;
  }
  if (position == tables.length) {
    return on_code(static_cast<const Code&>(digits));
  }
  bool stop = false;
  for (unsigned free = ALL_DIGITS & ~tables.guessed_at[position] & ~unsigned{used};
       free != 0 && !stop; free &= free - 1) {
    const auto digit = static_cast<Digit>(std::countr_zero(free));
    digits[position] = digit;
    stop = complete_free_positions(tables, digits, position + 1,
                                   static_cast<DigitSet>(used | digit_bit(digit)), on_code);
  }
  digits[position] = EMPTY_POSITION;
  return stop;
}

// Every code of every shape to `on_code`, shape after shape (so not in ascending order over
// all); `on_code` returns true to stop, and so does this when stopped.
template <class OnCode>
bool search_codes(const PairTables& tables, OnCode on_code) {
  struct EveryCode {
    const PairTables& tables;
    OnCode& on_code;

    static bool cuts(const Shape& /*shape*/) { return false; }
    bool on_shape(const Shape& shape) const {
      PartialCode digits = shape.digits;
      return complete_free_positions(tables, digits, 0, shape.used, on_code);
    }
  };
  EveryCode visitor{tables, on_code};
  return search_shapes(tables, visitor);
}

}  // namespace safe_puzzle::detail
