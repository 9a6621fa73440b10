#pragma once
// Small changes to a guess, the moves of the search for a puzzle of a chosen grade.

#include <optional>

#include "generate/random.hpp"
#include "puzzle/types.hpp"

namespace safe_puzzle {

// A random change of `guess` that keeps it a guess for `code` (distinct digits, right at two
// places that are not neighbours, wrong everywhere else), one of three kinds drawn alike: a new
// guess drawn whole (right wherever it falls), one wrong place's digit replaced by a digit the
// guess lacks, or the digits of two wrong places swapped. The last two keep the right places
// and move one or two digits only, which a search needs to tune a puzzle that is nearly right.
// Nothing when the drawn change cannot be made (a swap that would put the code's own digit at a
// place, a place with no digit left to take). Precondition: `guess` is a guess for `code`.
std::optional<Guess> changed_guess(const Code& code, const Guess& guess, RandomEngine& engine);

}  // namespace safe_puzzle
