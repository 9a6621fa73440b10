#pragma once
// What a hint says, in Traditional Chinese or English: the idea of its first rung, the head
// of the whole step of its second, and the hints about the player's marks.

#include <string>

#include "play/session.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// The rule's name and the idea of the step, where it is seen but not what it settles:
// "用「兩人對照」：假設 B 猜對第 1 和第 4 位，再找 D 還剩的可能。"
// Precondition: the step is as its rule finds it (a step about places alone has a premise or,
// a trial on a digit, its assumption).
std::string hint_pointer_text(const Step& step, Language language);

// "步驟 3（兩人對照）：" or "Step 3 (Two guesses): ", before the step's sentence.
std::string hint_step_head(const HintedStep& hinted, Language language);

// The mark the answer contradicts, with the guess's digit there.
// Precondition: the cell is one of the puzzle's.
std::string wrong_mark_text(const HintWrongMark& wrong, const Puzzle& puzzle, Language language);

// What a hint says when the player's marks already leave one code.
std::string marks_settle_text(Language language);

}  // namespace safe_puzzle
