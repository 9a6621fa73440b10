#include "puzzle/solver.hpp"

#include <algorithm>
#include <bit>

#include "puzzle/detail/search.hpp"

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

    // Keeps the code if it is among the smallest two so far; returns true to stop the shape,
    // whose later codes are larger still.
    bool take_or_stop(const Code& code) {
      if (kept == SOLUTION_CAP && !(code < smallest[kept - 1])) {
        return true;
      }
      if (detail::fits_unsearched_guesses(code, guesses)) {
        std::size_t place = kept < SOLUTION_CAP ? kept++ : kept - 1;
        for (; place > 0 && code < smallest[place - 1]; --place) {
          smallest[place] = smallest[place - 1];
        }
        smallest[place] = code;
      }
      return false;
    }

    // Every code of the shape is above the second smallest. Read from the left, a fixed
    // position holds its digit and any other at least the smallest digit not yet used: that
    // smallest possible code is already larger.
    bool cuts(const detail::Shape& shape) const {
      if (kept < SOLUTION_CAP) {
        return false;
      }
      const Code& bound = smallest[kept - 1];
      const auto lowest_unused = static_cast<Digit>(std::countr_zero(~unsigned{shape.used}));
      for (int position = 0; position < tables.length; ++position) {
        const Digit digit = shape.digits[position];
        const Digit lowest = digit != EMPTY_POSITION ? digit : lowest_unused;
        if (lowest != bound[position]) {
          return lowest > bound[position];
        }
      }
      return true;  // the shape's codes are at least `bound` itself
    }

    bool on_shape(const detail::Shape& shape) {
      PartialCode digits = shape.digits;
      auto take_code = [this](const Code& code) { return take_or_stop(code); };
      detail::complete_free_positions(tables, digits, 0, shape.used, take_code);
      return false;
    }
  };
  SmallestTwo search{detail::make_pair_tables(guesses), guesses};
  detail::search_shapes(search.tables, search);
  return {search.smallest.begin(),
          search.smallest.begin() + static_cast<std::ptrdiff_t>(search.kept)};
}

// Each code belongs to one shape (its match masks decide the picks), so no code comes twice.
std::vector<Code> all_fitting_codes(std::span<const Guess> guesses) {
  std::vector<Code> codes;
  detail::search_codes(detail::make_pair_tables(guesses), [&](const Code& code) {
    if (detail::fits_unsearched_guesses(code, guesses)) {
      codes.push_back(code);
    }
    return false;
  });
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::size_t count_fitting_codes(std::span<const Guess> guesses) {
  std::size_t count = 0;
  detail::search_codes(detail::make_pair_tables(guesses), [&](const Code& code) {
    count += detail::fits_unsearched_guesses(code, guesses) ? 1 : 0;
    return false;
  });
  return count;
}

}  // namespace safe_puzzle
