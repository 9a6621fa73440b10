#pragma once
// How the program words a puzzle's size in its messages, for the command line and the page
// alike.

#include <cstddef>
#include <string>

#include "puzzle/language.hpp"

namespace safe_puzzle {

// "4 到 10", "4 to 10".
std::string range_text(int least, int most, Language language);

// The lengths a code can have: "密碼可有 4 到 10 個數字", "a code has 4 to 10 digits".
std::string code_lengths_text(Language language);

// The people a code of `digits` digits can have: "6 個數字的密碼可有 3 到 6 人", "people for
// 6 digits: 3 to 6".
// Precondition: is_code_length(digits).
std::string people_range_text(int digits, Language language);

// Guess `other` (from 0) has another length than the first: "第 1 個猜測有 6 個數字，第 2 個
// 猜測卻有 7 個；每個猜測的數字個數必須相同。", "Guess 1 has 6 digits but guess 2 has 7; all
// guesses must have one length."
std::string mixed_lengths_text(int first_length, std::size_t other, int other_length,
                               Language language);

}  // namespace safe_puzzle
