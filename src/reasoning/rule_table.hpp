#pragma once
// The rules as one table, easiest first: adding a rule is adding a row.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

inline constexpr int ONE_GUESS = 1;
inline constexpr int TWO_GUESSES = 2;
inline constexpr int THREE_GUESSES = 3;
inline constexpr int TRIAL = 4;

struct RuleRow {
  RuleId id;
  std::string_view ascii_id;      // stable, for JSON and tests
  std::string_view chinese_name;  // short names a person can learn
  std::string_view english_name;
  int level = ONE_GUESS;
  // A consequence is folded into the step whose removals let it happen, as part of that step's
  // `then`; the other rules are observations that start a step of their own.
  bool consequence = false;
  // The first step of the rule in the state, or nothing; never a step that removes nothing.
  std::optional<Step> (*find)(const Knowledge& knowledge) = nullptr;
  // The step as a sentence. Precondition: the step is as the rule's `find` makes it.
  std::string (*sentence)(const Step& step, Language language) = nullptr;
  // Whether the sentence itself ends on the digits the step fixes, so they are not said again.
  bool says_its_fixes = false;
  // What the rule says, with a small example, for the help: lines split by '\n'.
  std::string_view chinese_explained;
  std::string_view english_explained;
};

// Every rule, ordered by level: the solver takes the first step found in this order.
std::span<const RuleRow> reasoning_rules();
const RuleRow& rule_row(RuleId id);

}  // namespace safe_puzzle
