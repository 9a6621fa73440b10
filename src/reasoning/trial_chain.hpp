#pragma once
// A trial's chain cut down to the steps its contradiction rests on. Following a supposition,
// the rules take every step they find, many of which the dead end never needs; a person reads
// only those that lead to it. Going back from the dead end, a step is kept when it removed
// something a kept step (or the dead end) needs, and a kept step needs what its rule looked at.
#include <optional>
#include <span>
#include <vector>

#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// Whether the step's removals follow by its rule's own reasoning in `knowledge`: its premises
// still stand there (a place still holds only its digit, a guess's cases still all include a
// place, no case of the other guesses fits together with a removed one, a count still comes out
// as the step states it, a split's ways still take the same steps, a trial's chain still reaches
// its dead end).
// Precondition: the step is one the rules found, its candidates of the state's size.
bool step_holds(const Knowledge& knowledge, const Step& step);

// Whether `chain`, applied in order from `before` with `assumption` supposed, holds step by step
// (step_holds, and nothing left empty before its last step) and ends at `dead_end`.
bool chain_reaches_dead_end(const Knowledge& before, const Candidate& assumption,
                            std::span<const Step> chain, const DeadEnd& dead_end);

// The steps of the trial's chain that its dead end rests on, in their order, each with the
// fixes it makes among them, trials inside the chain cut in turn; nothing when the steps kept
// would not hold in turn or would not reach the same dead end.
// Precondition: `trial` is a trial the rules found in `before`, its chain as they followed it.
std::optional<std::vector<Step>> cut_chain(const Knowledge& before, const Step& trial);

// cut_chain's steps, or the whole chain where it finds none.
std::vector<Step> needed_chain(const Knowledge& before, const Step& trial);

// Replaces the trial's chain by needed_chain; any other step is left as it is.
void cut_trial_chain(const Knowledge& before, Step& step);

}  // namespace safe_puzzle
