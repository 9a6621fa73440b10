#pragma once
// Stands in for the reasoning's own rule_name until its table of rules gives one; delete this
// file and its one include when it does.

#include <array>
#include <string_view>
#include <utility>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

// The rule's short name a person can learn, from the step's rule id.
inline std::string_view rule_name(const Step& step, Language language) {
  struct Names {
    std::string_view id;
    std::string_view chinese;
    std::string_view english;
  };
  static constexpr std::array<Names, 9> NAMES{{
      {"repeated-digit", "重複數字", "Repeated digit"},
      {"digit-taken", "數字已用", "Digit taken"},
      {"digit-ruled-out", "數字不可能", "Digit ruled out"},
      {"known-digit", "已知數字", "Known digit"},
      {"right-in-every-case", "每種可能都對", "Right in every case"},
      {"wrong-in-every-case", "每種可能都錯", "Wrong in every case"},
      {"two-guesses", "兩人對照", "Two guesses"},
      {"three-guesses", "三人對照", "Three guesses"},
      {"trial", "假設", "Trial"},
  }};
  for (const Names& names : NAMES) {
    if (names.id == step.rule) {
      return language == Language::English ? names.english : names.chinese;
    }
  }
  return step.rule;
}

}  // namespace safe_puzzle
