#pragma once
// The sentence of each rule, in Traditional Chinese and in English, for the rule table.
// Precondition of each: the step is as its rule finds it.
#include <string>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

std::string repeated_digit_sentence(const Step& step, Language language);
std::string digit_taken_sentence(const Step& step, Language language);
std::string digit_ruled_out_sentence(const Step& step, Language language);
std::string known_digit_sentence(const Step& step, Language language);
std::string right_in_every_case_sentence(const Step& step, Language language);
std::string wrong_in_every_case_sentence(const Step& step, Language language);
std::string counting_sentence(const Step& step, Language language);
std::string unsupported_pairs_sentence(const Step& step, Language language);
std::string trial_sentence(const Step& step, Language language);
std::string split_sentence(const Step& step, Language language);
// The line that opens one way of a split: "若第 2 位是 3：" or "If place 2 is 3:".
std::string split_branch_text(const Step& step, const SplitBranch& branch, Language language);

}  // namespace safe_puzzle
