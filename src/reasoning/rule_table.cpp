/*
 * Holds the solving rules as one compile-time table and answers lookups on it. Each row ties a
 * rule's id to its names, level, finder, sentence function and help text, so the code that
 * searches for a step and the code that words it read the same entry. A row's position does double
 * duty: it is the order in which rules are offered, and it is the numeric value of the rule's id.
 * The static assertions check both at compile time. The functions that name or word a step go from
 * its rule id through rule_row to the row, and step_text then hands over to that row's sentence
 * function.
 */
#include "reasoning/rule_table.hpp"

#include <algorithm>
#include <array>

#include "puzzle/expects.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/reason_text.hpp"
#include "reasoning/sentences.hpp"

namespace safe_puzzle {

namespace {

// Repeated digits are read off the statement; the consequences follow from what another step
// ruled out; counting is the natural first move and comes back whenever a place's groups
// shrink; then two guesses, a split on a place or three guesses, whichever takes fewer checks,
// and a trial as the last resort.
constexpr std::array<RuleRow, 11> RULES{{
    {RuleId::RepeatedDigit, "repeated-digit", "重複數字", "Repeated digit", ONE_GUESS, false,
     find_repeated_digit, repeated_digit_sentence, false,
     "一人在兩位猜同一數字，最多只有一位猜對\n（A 在第 1 位和第 5 位都猜 3：不會兩位都對）",
     "A guess with one digit at two places is right at one of them at most\n(A has 3 at place 1 "
     "and place 5: not both are right)"},
    {RuleId::DigitTaken, "digit-taken", "數字已定", "Digit taken", ONE_GUESS, true,
     find_digit_taken, digit_taken_sentence, false,
     "某位只剩一個數字，其他位都不是它（第 2 位只剩 1：別處都不是 1）",
     "A place left one digit holds it, so no other place does\n(place 2 can only be 1: no other "
     "place is 1)"},
    {RuleId::DigitRuledOut, "digit-ruled-out", "此位不是", "Digit ruled out", ONE_GUESS, true,
     find_digit_ruled_out, digit_ruled_out_sentence, false,
     "某位不可能是某人在那裡猜的數字，他在那裡沒猜對\n（第 3 位不可能是 2：A 在第 3 位猜的 2 "
     "不對）",
     "A place that cannot hold a guess's digit there is not one of its right places\n(place 3 "
     "cannot be 2: A's 2 at place 3 is wrong)"},
    {RuleId::KnownDigit, "known-digit", "此位已知", "Known digit", ONE_GUESS, true,
     find_known_digit, known_digit_sentence, false,
     "某位已知是某人在那裡猜的數字，那裡是他猜對的位置之一\n（第 3 位已知是 2，A 在那裡也猜 2：第 "
     "3 位是 A 猜對的位置之一）",
     "A place known to hold a guess's digit there is one of its right places\n(place 3 is 2 and A "
     "has 2 there: place 3 is one of A's right places)"},
    {RuleId::RightInEveryCase, "right-in-every-case", "每種都對", "Right in every case", ONE_GUESS,
     true, find_right_in_every_case, right_in_every_case_sentence, true,
     "某人剩下的每種可能都含某位，那位就是他猜的數字\n（A 只剩第 1 和第 3 位、第 3 和第 5 位：第 3 "
     "位是 A 的數字）",
     "A place in every case left for a guess holds its digit there\n(A has only places 1 and 3, or "
     "places 3 and 5 left: place 3 is A's digit)"},
    {RuleId::WrongInEveryCase, "wrong-in-every-case", "每種都錯", "Wrong in every case", ONE_GUESS,
     true, find_wrong_in_every_case, wrong_in_every_case_sentence, false,
     "某人剩下的可能都不含某位，那位就不是他猜的數字\n（A 剩下的可能都不含第 2 位：第 2 位不是 A "
     "在那裡猜的 1）",
     "A place in no case left for a guess does not hold its digit there\n(no case left for A "
     "includes place 2: place 2 is not A's 1)"},
    {RuleId::Counting, "counting", "數位置", "Counting places", ONE_GUESS, false, find_counting,
     counting_sentence, true,
     "四人各猜對 2 位，共 8 個，分在 7 位上；同一位只有猜同一數字的人\n能一起猜對（只有第 7 位 "
     "A、C 都猜 6：第 7 位是 6，其他每位恰有一人對）",
     "Four guesses with 2 right places each make 8 right places over 7 places, and\nonly guesses "
     "showing one digit at a place can be right there together\n(only at place 7 do A and C agree, "
     "on 6: place 7 is 6, every other place is\nright in exactly one guess)"},
    {RuleId::TwoGuesses, "two-guesses", "兩人對照", "Two guesses", TWO_GUESSES, false,
     find_two_guesses, unsupported_pairs_sentence, false,
     "若甲猜對某兩位，乙的每種可能都有一位與之衝突，所以甲不是那兩位\n（若 A 猜對第 2 和第 5 位，B "
     "在第 1 位、第 2 位…都不會猜對，\nB 就沒有可能了）",
     "Were one guess right at two places, every case of a second would clash with\nit, so it is "
     "not (were A right at places 2 and 5, B could not be right at\nplace 1, place 2, ...: no case "
     "is left for B)"},
    {RuleId::Split, "split", "分情況", "Split on a place", THREE_GUESSES, false, find_split,
     split_sentence, false,
     "某位只剩兩三個數字，每個都試一次，各自推到底：推出矛盾的數字不是，\n每種都排除的也不是（第 2 "
     "位只剩 3 或 7：兩種都試）",
     "A place left two or three digits is tried with each, each way followed to\nits end: a digit "
     "whose way ends in a contradiction is not the place's, and\nwhat every way rules out is false "
     "(place 2 can only be 3 or 7: try both)"},
    {RuleId::ThreeGuesses, "three-guesses", "三人對照", "Three guesses", THREE_GUESSES, false,
     find_three_guesses, unsupported_pairs_sentence, false,
     "同上，經過第三人：若甲猜對某兩位，乙只能猜對某兩位，丙就沒有可能了",
     "The same through a third guess: were A right at two places, B could only be\nright at two "
     "others, and then no case is left for C"},
    {RuleId::Trial, "trial", "假設", "Trial", TRIAL, false, find_trial_of_depth_one, trial_sentence,
     false,
     "假設一種情況，把由此推出的各步列在其下，直到有人沒有可能或某位\n沒有數字可填，所以假設不成立",
     "Suppose a case and follow it, step by step beneath it, until a guess has no\ncase or a place "
     "no digit left: the supposition is false"},
}};
// Levels may repeat but must not fall: the rows run 1 seven times, then 2, 3, 3, 4. Moving the
// trial row above the two-guesses row would put 4 before 2 and stop the build.
static_assert(std::is_sorted(RULES.begin(), RULES.end(),
                             [](const RuleRow& left, const RuleRow& right) {
                               // The comparison has to stay strict. With <= two neighbouring rows
                               // of equal level would count as out of order, and the check would
                               // fail.
                               return left.level < right.level;
                             }));
// The table is indexed by the id: rule_row needs no search.
static_assert([] {
  for (std::size_t index = 0; index < RULES.size(); ++index) {
    // A new rule therefore needs its enumerator and its row at the same position. Raising the
    // array size without adding the row is caught too: the last element is then value-initialized
    // with id 0, which differs from its index.
    if (static_cast<std::size_t>(RULES[index].id) != index) {
      return false;
    }
  }
  return true;
}());

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it.
std::span<const RuleRow> reasoning_rules() { return RULES; }

// Precondition: the id is that of a row in the table. The reference is to static storage and does
// not dangle.
const RuleRow& rule_row(RuleId id) {
  const auto index = static_cast<std::size_t>(id);
  // The cast to an unsigned type turns a negative id into a huge index, so this one comparison
  // covers both ends of the range.
  SAFE_PUZZLE_EXPECTS(index < RULES.size());
  // The index is tested again so that, should execution get past the check above, a bad id yields
  // the first row instead of a read beyond the array.
  return RULES[index < RULES.size() ? index : 0];
}

// Any language other than English gets the Chinese name. The view refers to a string literal, so
// it outlives the step.
std::string_view rule_name(const Step& step, Language language) {
  const RuleRow& row = rule_row(step.rule);
  return language == Language::English ? row.english_name : row.chinese_name;
}

std::string_view rule_ascii_id(const Step& step) { return rule_row(step.rule).ascii_id; }

// The step must be as its rule's finder makes it, since the sentence functions rely on the
// premises, guesses or tally that finder fills in.
std::string step_text(const Step& step, Language language) {
  // A guess left one case is said by the step that leaves it; so is a place left one digit,
  // unless the sentence itself ends on it.
  const RuleRow& row = rule_row(step.rule);
  // The row's flag travels along so that fixed digits are not said twice: it is true for
  // right-in-every-case and counting, whose own sentences state them, and false for the other
  // rows.
  return row.sentence(step, language) + fixes_text(step, language, row.says_its_fixes);
}

}  // namespace safe_puzzle
