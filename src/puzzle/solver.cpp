#include "puzzle/solver.hpp"

#include <algorithm>
#include <bit>

#include "puzzle/rules.hpp"
#include "puzzle/search.hpp"

namespace safe_puzzle {

// Shapes do not come in the order of their codes, so shapes are visited until none can hold a
// code below the second smallest found so far; within a shape codes come in ascending order, so
// a shape stops at the first code that cannot make the cut.
std::vector<Code> solve_guesses(std::span<const Guess> guesses) {
  struct SmallestTwo {
    detail::PairTables tables;
    std::span<const Guess> guesses;
    std::array<Code, SOLUTION_CAP> smallest{};
    std::size_t kept = 0;

    bool keep(const Code& code) {
      if (kept == SOLUTION_CAP && !(code < smallest[kept - 1])) {
        return true;
      }
      if (detail::fits_guesses_beyond_lanes(code, guesses)) {
        std::size_t place = kept < SOLUTION_CAP ? kept++ : kept - 1;
        for (; place > 0 && code < smallest[place - 1]; --place) {
          smallest[place] = smallest[place - 1];
        }
        smallest[place] = code;
      }
      return false;
    }

    // Every code of the shape is above the second smallest. Read from the left, a fixed slot
    // holds its digit and any other at least the smallest digit not yet used: that smallest
    // possible code is already larger.
    bool cuts(const detail::Shape& shape) const {
      if (kept < SOLUTION_CAP) {
        return false;
      }
      const Code& bound = smallest[kept - 1];
      const auto lowest_unused = static_cast<Digit>(std::countr_zero(~unsigned{shape.used}));
      for (int slot = 0; slot < CODE_LENGTH; ++slot) {
        const Digit lowest = shape.slots[slot] != EMPTY_SLOT ? shape.slots[slot] : lowest_unused;
        if (lowest != bound[slot]) {
          return lowest > bound[slot];
        }
      }
      return true;  // the shape's codes are at least `bound` itself
    }

    bool on_shape(const detail::Shape& shape) {
      PartialCode slots = shape.slots;
      auto keep_code = [this](const Code& code) { return keep(code); };
      detail::complete_free_slots(tables, slots, 0, shape.used, keep_code);
      return false;
    }
  };
  SmallestTwo search{detail::make_pair_tables(guesses), guesses};
  detail::search_shapes(search.tables, search);
  return {search.smallest.begin(),
          search.smallest.begin() + static_cast<std::ptrdiff_t>(search.kept)};
}

}  // namespace safe_puzzle
