#pragma once
// The brute-force answer to a set of guesses: every code of distinct digits as long as the
// guesses tested with the fit rule, in ascending order, the first two kept. Slow and obviously
// right.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle::testing {

// All 604,800 codes of seven distinct digits, in ascending order.
const std::vector<Code>& all_codes();

// Calls `visit` with every code of `length` distinct digits, in ascending order: 3,628,800 of
// them for nine or ten digits, too many to keep.
void for_each_code(int length, const std::function<void(const Code&)>& visit);

// Precondition for both: at least one guess, all of one length 4 to 10.
std::vector<Code> brute_force_solve(std::span<const Guess> guesses);

// Every code that fits, in ascending order.
std::vector<Code> brute_force_all(std::span<const Guess> guesses);

// The code written as its digits, as in "0123456".
Code code_of(std::string_view text);

// The mask holding the given positions, counted from 0: {0, 3} gives bits 0 and 3.
MatchMask mask_of(std::initializer_list<int> positions);

// Which groups of the guesses have a common code, from every code's set of the guesses it fits
// (every code as long as the guesses: about a second for nine or ten digits): a group has one
// exactly when some code's set holds the whole group.
struct CommonCodes {
  std::vector<bool> covered;  // per group of guesses as a bit set, guess k as bit k

  explicit CommonCodes(std::span<const Guess> guesses);

  // `group` holds indices into the guesses.
  bool have_common_code(std::span<const std::size_t> group) const;
};

// A guess of `length` digits drawn from 0 to 9, repeats allowed, as `solve` takes them.
Guess any_digits(RandomEngine& engine, int length = 7);

}  // namespace safe_puzzle::testing
