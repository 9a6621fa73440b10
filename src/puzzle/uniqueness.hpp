#pragma once
// The puzzle builders' question: is this code the one and only answer to these guesses?

#include <span>

#include "puzzle/types.hpp"

namespace safe_puzzle {

// Whether `code` is the one and only code that fits the guesses: the same answer as
// "solve_guesses returns exactly {code}", found faster, as it stops at the first other code.
// Precondition: every digit of the code and the guesses is 0 to 9 (guesses of another length
// than the code's fit no code of its length).
bool is_only_answer(const Code& code, std::span<const Guess> guesses);

// The same for a code already known to fit every guess, as a drawn code fits its own guesses:
// whether no other code fits them.
// Precondition: `code` fits every guess, so they are as long as it; every digit is 0 to 9.
bool has_no_other_answer(const Code& code, std::span<const Guess> guesses);

}  // namespace safe_puzzle
