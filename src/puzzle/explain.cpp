#include "puzzle/explain.hpp"

#include <algorithm>
#include <bit>
#include <numeric>

#include "puzzle/detail/search.hpp"
#include "puzzle/expects.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/solver.hpp"

namespace safe_puzzle {

namespace {

// The search stops at the first code that fits every guess.
bool have_common_code(std::span<const Guess> guesses) {
  return detail::search_codes(detail::make_pair_tables(guesses), [&guesses](const Code& code) {
    return detail::fits_unsearched_guesses(code, guesses);
  });
}

// The index of the first copy of each guess, in ascending order.
std::vector<std::size_t> first_copies(std::span<const Guess> guesses) {
  std::vector<std::size_t> order(guesses.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&guesses](std::size_t left, std::size_t right) {
    return guesses[left] < guesses[right];
  });
  const auto end = std::unique(order.begin(), order.end(), [&guesses](auto left, auto right) {
    return guesses[left] == guesses[right];
  });
  order.erase(end, order.end());
  std::sort(order.begin(), order.end());
  return order;
}

// Steps `picks` (ascending, each below `count`) to the next group of its size in lexicographic
// order; false after the last one.
bool next_group(std::vector<std::size_t>& picks, std::size_t count) {
  const std::size_t size = picks.size();
  std::size_t slot = size;
  while (slot > 0 && picks[slot - 1] == count - size + slot - 1) {
    --slot;
  }
  if (slot == 0) {
    return false;
  }
  ++picks[slot - 1];
  for (; slot < size; ++slot) {
    picks[slot] = picks[slot - 1] + 1;
  }
  return true;
}

}  // namespace

GuessFit judge_guess(const Code& code, const Guess& guess) noexcept {
  const MatchMask matches = match_mask(code, guess);
  const int count = std::popcount(unsigned{matches});
  FitVerdict verdict = FitVerdict::Fits;
  if (count < REQUIRED_MATCHES) {
    verdict = FitVerdict::TooFewMatches;
  } else if (count > REQUIRED_MATCHES) {
    verdict = FitVerdict::TooManyMatches;
  } else if (!mask_fits(matches)) {
    verdict = FitVerdict::NeighbouringMatches;
  }
  return {matches, verdict};
}

std::vector<int> positions_of(MatchMask mask) {
  std::vector<int> positions;
  for (int position = 0; position < MAX_CODE_LENGTH; ++position) {
    if (((mask >> position) & 1U) != 0) {
      positions.push_back(position);
    }
  }
  return positions;
}

std::vector<MatchMask> matches_of(const Code& code, std::span<const Guess> guesses) {
  std::vector<MatchMask> matches;
  matches.reserve(guesses.size());
  for (const Guess& guess : guesses) {
    matches.push_back(match_mask(code, guess));
  }
  return matches;
}

// Groups of each size in turn, in lexicographic order, so the first without a common code is
// the answer. A later copy of a guess is left out: it cuts no code its first copy leaves, so a
// group with both is not smallest, and one with the later copy alone comes after the same group
// with the first copy.
std::optional<std::vector<std::size_t>> smallest_conflict(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  if (have_common_code(guesses)) {
    return std::nullopt;
  }
  const std::vector<std::size_t> candidates = first_copies(guesses);
  std::vector<Guess> group;
  for (std::size_t size = 1; size < candidates.size(); ++size) {
    std::vector<std::size_t> picks(size);
    std::iota(picks.begin(), picks.end(), std::size_t{0});
    do {
      group.clear();
      for (const std::size_t pick : picks) {
        group.push_back(guesses[candidates[pick]]);
      }
      if (!have_common_code(group)) {
        for (std::size_t& pick : picks) {
          pick = candidates[pick];
        }
        return picks;
      }
    } while (next_group(picks, candidates.size()));
  }
  // No smaller group: all of them, as they have the codes of all the guesses in common.
  return candidates;
}

Explanation explain_guesses(std::span<const Guess> guesses) {
  SAFE_PUZZLE_EXPECTS(holds_only_digits(guesses));
  const std::vector<Code> solutions = solve_guesses(guesses);
  if (solutions.empty()) {
    return NoAnswer{*smallest_conflict(guesses)};
  }
  if (solutions.size() == 1) {
    return OneAnswer{solutions.front(), matches_of(solutions.front(), guesses)};
  }
  return SeveralAnswers{count_fitting_codes(guesses), {solutions[0], solutions[1]}};
}

}  // namespace safe_puzzle
