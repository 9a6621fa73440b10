#pragma once
// What a solver keeps on paper between steps: per place the digits it may still hold, per guess
// the cases (pairs of right places) it may still have.
#include <array>
#include <span>
#include <vector>

#include "puzzle/types.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct KnownState {
  int length = 0;                                  // the places of the code
  std::array<DigitSet, MAX_CODE_LENGTH> digits{};  // the first `length` entries
  std::vector<std::vector<MatchMask>> cases;       // per guess, in its length's pair order
  friend bool operator==(const KnownState&, const KnownState&) = default;
};

KnownState known_state(const Knowledge& knowledge);

// The state after each step of the path, its `then` done too: one per step.
// Precondition: the path is the one reason_out gives for these guesses.
std::vector<KnownState> states_after_steps(std::span<const Guess> guesses,
                                           const ReasoningPath& path);

}  // namespace safe_puzzle
