#include "reasoning/rule_table.hpp"

#include <algorithm>
#include <array>

#include "puzzle/expects.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

namespace {

// Repeated digits are read off the statement; the consequences follow from what another step
// ruled out; counting is the natural first move and comes back whenever a place's groups
// shrink; then two guesses, three, and a trial as the last resort.
constexpr std::array<RuleRow, 10> RULES{{
    {RuleId::RepeatedDigit, "repeated-digit", "重複數字", "Repeated digit", ONE_GUESS, false,
     find_repeated_digit, repeated_digit_sentence},
    {RuleId::DigitTaken, "digit-taken", "數字已定", "Digit taken", ONE_GUESS, true,
     find_digit_taken, digit_taken_sentence},
    {RuleId::DigitRuledOut, "digit-ruled-out", "此位不是", "Digit ruled out", ONE_GUESS, true,
     find_digit_ruled_out, digit_ruled_out_sentence},
    {RuleId::KnownDigit, "known-digit", "此位已知", "Known digit", ONE_GUESS, true,
     find_known_digit, known_digit_sentence},
    {RuleId::RightInEveryCase, "right-in-every-case", "每種都對", "Right in every case", ONE_GUESS,
     true, find_right_in_every_case, right_in_every_case_sentence},
    {RuleId::WrongInEveryCase, "wrong-in-every-case", "每種都錯", "Wrong in every case", ONE_GUESS,
     true, find_wrong_in_every_case, wrong_in_every_case_sentence},
    {RuleId::Counting, "counting", "數位置", "Counting places", ONE_GUESS, false, find_counting,
     counting_sentence},
    {RuleId::TwoGuesses, "two-guesses", "兩人對照", "Two guesses", TWO_GUESSES, false,
     find_two_guesses, unsupported_pairs_sentence},
    {RuleId::ThreeGuesses, "three-guesses", "三人對照", "Three guesses", THREE_GUESSES, false,
     find_three_guesses, unsupported_pairs_sentence},
    {RuleId::Trial, "trial", "假設", "Trial", TRIAL, false, find_trial_of_depth_one,
     trial_sentence},
}};
static_assert(std::is_sorted(RULES.begin(), RULES.end(),
                             [](const RuleRow& left, const RuleRow& right) {
                               return left.level < right.level;
                             }));
// The table is indexed by the id: rule_row needs no search.
static_assert([] {
  for (std::size_t index = 0; index < RULES.size(); ++index) {
    if (static_cast<std::size_t>(RULES[index].id) != index) {
      return false;
    }
  }
  return true;
}());

}  // namespace

std::span<const RuleRow> reasoning_rules() { return RULES; }

const RuleRow& rule_row(RuleId id) {
  const auto index = static_cast<std::size_t>(id);
  SAFE_PUZZLE_EXPECTS(index < RULES.size());
  return RULES[index < RULES.size() ? index : 0];
}

std::string_view rule_name(const Step& step, Language language) {
  const RuleRow& row = rule_row(step.rule);
  return language == Language::English ? row.english_name : row.chinese_name;
}

std::string_view rule_ascii_id(const Step& step) { return rule_row(step.rule).ascii_id; }

std::string step_text(const Step& step, Language language) {
  return rule_row(step.rule).sentence(step, language);
}

}  // namespace safe_puzzle
