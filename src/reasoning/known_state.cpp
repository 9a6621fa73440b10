/*
 * Replays a path of steps on one running Knowledge and copies it out after each step, with the
 * guesses' bit sets spelled out as lists of place masks. Each step builds on the removals before
 * it, so the steps must be taken in path order.
 */
#include "reasoning/known_state.hpp"

namespace safe_puzzle {

namespace {

// What a step does: its removals, then its `then`'s; a trial's `supposing` is not done.
void do_step(Knowledge& knowledge, const Step& step) {
  for (const Candidate& candidate : step.removes) {
    rule_out(knowledge, candidate);
  }
  for (const Step& entry : step.then) {
    do_step(knowledge, entry);
  }
}

}  // namespace

KnownState known_state(const Knowledge& knowledge) {
  KnownState state;
  state.length = knowledge.length;
  state.digits = knowledge.digits;
  for (const PairSet pairs : knowledge.pairs) {
    std::vector<MatchMask> cases;
    for (int index = 0; index < pairs_of(knowledge).count; ++index) {
      if (has_pair(pairs, index)) {
        cases.push_back(pairs_of(knowledge).masks[index]);
      }
    }
    // A guess with no pair left still gets its empty list, so positions match the guesses.
    state.cases.push_back(std::move(cases));
  }
  return state;
}

std::vector<KnownState> states_after_steps(std::span<const Guess> guesses,
                                           const ReasoningPath& path) {
  Knowledge knowledge = initial_knowledge(guesses);
  std::vector<KnownState> states;
  states.reserve(path.steps.size());
  for (const Step& step : path.steps) {
    do_step(knowledge, step);
    states.push_back(known_state(knowledge));
  }
  return states;
}

}  // namespace safe_puzzle
