#pragma once
// The reasons of the steps that compare guesses: which cells of a guess clash with a supposed
// case of another, so that a person checks a step with a few comparisons instead of trying
// every combination of cases.
#include <optional>
#include <span>
#include <vector>

#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// Fills the step's reason from the state before it: the cases left to its first guess, and for
// a step of two or three guesses the refutation of each removed case. Only the steps a path
// shows are given reasons; grading and trials apply many more steps and need none.
void give_reason(const Knowledge& before, Step& step);
// The same for the step and every step of its `supposing` and `then`, each from the state
// before it: a trial's chain from its assumption, the consequences from what the step ruled out.
void give_reasons(const Knowledge& before, Step& step);

// Why each of `removed`, cases of `guess`, fits no choice of cases left to the `others` (one or
// two guesses), in the order of `removed`.
// Precondition: for each removed case, no choice of the others' cases fits together with it
// (see fit_together), which is what the two- and three-guess rules find.
std::vector<Refutation> refute(const Knowledge& knowledge, int guess, std::span<const int> others,
                               std::span<const Candidate> removed);

// The cases left to `guess`, when there are at most four: few enough to list in a sentence.
std::vector<MatchMask> cases_to_list(const Knowledge& knowledge, int guess);

// The clash of `guess` being right at `position` with the supposed cases, if there is one.
std::optional<Clash> cell_clash(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                                int guess, int position);

// Whether the clash holds as stated, with the supposed cases: a cell clash is one of those
// cell_clash may find (not necessarily the one it finds first), a case clash leaves the
// place or the two places as it says. For tests, which check every reason a path gives.
bool clash_holds(const Knowledge& knowledge, std::span<const PairCandidate> supposed,
                 const Clash& clash);

}  // namespace safe_puzzle
