// The rules one by one on small fixtures, the sentences, the grades' names and shares, and
// graded generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "generate/graded.hpp"
#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/refutations.hpp"

namespace safe_puzzle {
namespace {

using testing::code_of;
using testing::mask_of;

// A state for one rule: guesses, what is already known, and the rules up to `settled_level`
// run first (0 for none); then the step the rule finds there. Positions count from 0 here, as
// in the steps, and from 1 in the sentences.
struct Fixture {
  RuleId rule;
  std::vector<const char*> guesses;
  std::vector<Candidate> known_not;  // already ruled out
  int settled_level = 0;
  const char* chinese;
  const char* english;
  std::vector<Candidate> removes;
  std::vector<GuessCell> cells;
  std::vector<Candidate> fixes;  // once the step is applied
  Counting settling = Counting::LeftOut;
};

std::vector<Candidate> all_digits_but(int position, Digit kept) {
  std::vector<Candidate> removed;
  for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
    if (digit != kept) {
      removed.emplace_back(DigitCandidate{position, digit});
    }
  }
  return removed;
}

std::vector<Candidate> everywhere_but(int kept, Digit digit) {
  std::vector<Candidate> removed;
  for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
    if (position != kept) {
      removed.emplace_back(DigitCandidate{position, digit});
    }
  }
  return removed;
}

// A's pairs in their order in pair_masks(pairs_of_length(CLASSIC_SIZE.digits)), those `keep`
// accepts left out.
template <typename Keep>
std::vector<Candidate> pairs_of_a_but(Keep keep) {
  std::vector<Candidate> removed;
  for (const MatchMask pair : pair_masks(pairs_of_length(CLASSIC_SIZE.digits))) {
    if (!keep(pair)) {
      removed.emplace_back(PairCandidate{0, pair});
    }
  }
  return removed;
}

std::vector<Candidate> pairs_of_a_but(std::initializer_list<MatchMask> kept) {
  return pairs_of_a_but(
      [kept](MatchMask pair) { return std::find(kept.begin(), kept.end(), pair) != kept.end(); });
}

template <typename... Lists>
std::vector<Candidate> joined(Lists... lists) {
  std::vector<Candidate> all;
  (all.insert(all.end(), lists.begin(), lists.end()), ...);
  return all;
}

std::vector<Fixture> fixtures() {
  const auto with_position_2 = [](MatchMask pair) { return (pair & mask_of({2})) != 0; };
  return {
      {RuleId::RepeatedDigit,
       {"3051352"},
       {},
       0,
       "A 在第 1 位和第 5 位都猜 3，而密碼的數字各不相同，所以其中最多只有一位猜對。",
       "A has 3 at place 1 and place 5, and the code's digits are all different, so at most one of "
       "them is right.",
       {PairCandidate{0, mask_of({0, 4})}},
       {{0, 0}, {0, 4}},
       {}},
      {RuleId::DigitTaken,
       {"0123456"},
       joined(all_digits_but(1, 1),
              pairs_of_a_but({mask_of({1, 3}), mask_of({1, 4}), mask_of({1, 5}), mask_of({1, 6})}),
              std::vector<Candidate>{DigitCandidate{0, 0}, DigitCandidate{2, 2}}),
       0,
       "第 2 位只剩 1 可填，所以其他位置都不是 1。",
       "Place 2 can only be 1, so no other place is 1.",
       everywhere_but(1, 1),
       {},
       {}},
      {RuleId::DigitRuledOut,
       {"0123456"},
       {DigitCandidate{2, 2}},
       0,
       "第 3 位不可能是 2，所以 A 在第 3 位猜的 2 不對。",
       "Place 3 cannot be 2, so A's 2 at place 3 is not right.",
       pairs_of_a_but([with_position_2](MatchMask pair) { return !with_position_2(pair); }),
       {{0, 2}},
       {}},
      {RuleId::KnownDigit,
       {"0123456"},
       joined(all_digits_but(2, 2), everywhere_but(2, 2)),
       0,
       "第 3 位已知是 2，正是 A 在那裡猜的數字，所以第 3 位是 A 猜對的位置之一。",
       "Place 3 is known to be 2, as A has it, so place 3 is one of A's right places.",
       pairs_of_a_but(with_position_2),
       {{0, 2}},
       {}},
      {RuleId::RightInEveryCase,
       {"0123456"},
       joined(pairs_of_a_but({mask_of({0, 2}), mask_of({2, 4})}),
              std::vector<Candidate>{DigitCandidate{1, 1}, DigitCandidate{3, 3},
                                     DigitCandidate{5, 5}, DigitCandidate{6, 6}}),
       0,
       "A 猜對的位置剩下的每種可能（第 1 和第 3 位、第 3 和第 5 位）都含第 3 位，所以第 3 位是 2。",
       "Every case left for A (places 1 and 3; places 3 and 5) includes place 3, so place 3 is 2.",
       all_digits_but(2, 2),
       {{0, 2}},
       {DigitCandidate{2, 2}}},
      {RuleId::WrongInEveryCase,
       {"0123456"},
       pairs_of_a_but({mask_of({0, 2}), mask_of({0, 4}), mask_of({2, 4})}),
       0,
       "A 猜對的位置剩下的每種可能（第 1 和第 3 位、第 1 和第 5 位、第 3 和第 5 位）都不含第 2 "
       "位、第 4 位、第 6 位和第 7 位，所以第 2 位不是 1，第 4 位不是 3，第 6 位不是 5，第 7 "
       "位不是 6。",
       "Every case left for A (places 1 and 3; places 1 and 5; places 3 and 5) leaves out place 2, "
       "place 4, place 6 and place 7, so place 2 is not 1, place 4 is not 3, place 6 is not 5 and "
       "place 7 is not 6.",
       {DigitCandidate{1, 1}, DigitCandidate{3, 3}, DigitCandidate{5, 5}, DigitCandidate{6, 6}},
       {{0, 1}, {0, 3}, {0, 5}, {0, 6}},
       {}},
      {RuleId::TwoGuesses,
       {"5012697", "5380197"},
       {},
       0,
       "若 A 猜對第 2 和第 5 位（0 和 6），B 在第 1、6 和 7 位（和 A 一樣錯）、第 2 和 5 位（A "
       "的數字）都不會對：B 就沒有可能，所以 A 猜對的不是這兩位。",
       "Were A right at places 2 and 5 (0 and 6), B could not be right at places 1, 6 and 7 "
       "(wrong, as A is there) or places 2 and 5 (A's digits): no case is left for B, so A is not "
       "right there.",
       {PairCandidate{0, mask_of({1, 4})}},
       {{0, 1}, {0, 4}},
       {}},
      {RuleId::TwoGuesses,
       {"6728093", "3428705"},
       {},
       0,
       "若 A 猜對第 2 和第 7 位（7 和 3），B 在第 1 和 5 位（A 的 3 和 7 在別處）、第 2 位（A "
       "的數字）、第 3 和 4 位（和 A 一樣錯）都不會對：B 就沒有可能，所以 A 猜對的不是這兩位。若 A "
       "猜對第 5 和第 7 位（0 和 3），B 在第 1 和 6 位（A 的 3 和 0 在別處）、第 4 位（和 A "
       "一樣錯）、第 5 和 7 位（A 的數字）都不會對：B 就沒有可能，所以 A 猜對的不是這兩位。",
       "Were A right at places 2 and 7 (7 and 3), B could not be right at places 1 and 5 (A's 3 "
       "and 7 are elsewhere), place 2 (A's digit) or places 3 and 4 (wrong, as A is there): no "
       "case is left for B, so A is not right there. Were A right at places 5 and 7 (0 and 3), B "
       "could not be right at places 1 and 6 (A's 3 and 0 are elsewhere), place 4 (wrong, as A is "
       "there) or places 5 and 7 (A's digits): no case is left for B, so A is not right there.",
       {PairCandidate{0, mask_of({1, 6})}, PairCandidate{0, mask_of({4, 6})}},
       {{0, 1}, {0, 4}, {0, 6}},
       {}},
      {RuleId::ThreeGuesses,
       {"1085234", "1439807", "4128567"},
       {},
       2,
       "若 A 猜對第 2 和第 7 位（0 和 4），B 在第 1 位（和 A 一樣錯）、第 2 和 7 位（A "
       "的數字）、第 6 位（A 的 0 在別處）都不會對，所以 B 只能猜對第 3 和第 5 位；那麼 C 在第 1 "
       "位（A 的 4 在別處）、第 2 位（A 的數字）、第 3 和 5 位（B 的數字）、第 4 位（B 的 8 "
       "在別處）都不會對：C 就沒有可能，所以 A 猜對的不是這兩位。",
       "Were A right at places 2 and 7 (0 and 4), B could not be right at place 1 (wrong, as A is "
       "there), places 2 and 7 (A's digits) or place 6 (A's 0 is elsewhere), so B could only be "
       "right at places 3 and 5; then C could not be right at place 1 (A's 4 is elsewhere), place "
       "2 (A's digit), places 3 and 5 (B's digits) or place 4 (B's 8 is elsewhere): no case is "
       "left for C, so A is not right there.",
       {PairCandidate{0, mask_of({1, 6})}},
       {{0, 1}, {0, 6}},
       {}},
      {RuleId::Trial,
       {"50732618", "59362180", "48217056", "31670259", "96723085"},
       {},
       3,
       "試一種情況：假設 A 猜對的是第 1 和第 5 位（5 和 2），由此推下去（見下方），C "
       "猜對的位置就沒有任何可能了，所以這個假設不成立。",
       "Try a case: suppose A is right at places 1 and 5 (5 and 2); following it (see "
       "below), no case is left for C, so that supposition is false.",
       {PairCandidate{0, mask_of({0, 4})}},
       {{0, 0}, {0, 4}},
       {},
       Counting::Used},
      {RuleId::Counting,
       {"8106235", "0468532", "2681549", "6814053"},
       {},
       3,
       "4 人各猜對 2 位，共 8 個，分在 7 位上，而一位上只有猜同一數字的人能一起猜對。只有第 6 位 "
       "A 和 B 都猜 3，所以最多容得下 8 個，正好是 8 個：第 1、2、3 和 4 位每位都恰有 1 "
       "人猜對，是那裡有人猜的數字之一；第 5、6 和 7 位沒有新的排除。",
       "4 guesses with 2 right places each make 8 right places over 7 places, and only guesses "
       "showing one digit at a place can be right there together. Guesses agree only at place 6 (A "
       "and B on 3), so the places hold at most 8 right guesses, just the 8 there are: places 1, "
       "2, 3 and 4 are each right in exactly 1 guess, so each holds a digit guessed there; nothing "
       "new follows for places 5, 6 and 7.",
       {DigitCandidate{0, 1}, DigitCandidate{0, 4}, DigitCandidate{0, 5}, DigitCandidate{0, 7},
        DigitCandidate{1, 2}, DigitCandidate{1, 5}, DigitCandidate{1, 7}, DigitCandidate{2, 2},
        DigitCandidate{2, 4}, DigitCandidate{2, 5}, DigitCandidate{2, 7}, DigitCandidate{3, 2},
        DigitCandidate{3, 5}, DigitCandidate{3, 7}},
       {{0, 5}, {1, 5}},
       {}},
  };
}

Knowledge knowledge_of(const Fixture& fixture) {
  std::vector<Guess> guesses;
  for (const char* guess : fixture.guesses) {
    guesses.push_back(code_of(guess));
  }
  Knowledge knowledge = initial_knowledge(guesses);
  for (const Candidate& candidate : fixture.known_not) {
    rule_out(knowledge, candidate);
  }
  if (fixture.settled_level > 0) {
    EXPECT_FALSE(settle(knowledge, fixture.settled_level, fixture.settling).has_value());
  }
  return knowledge;
}

// In each fixture its rule finds a step and no other does: the trial is left out of that, as
// it finds whatever the others find, except in its own fixture where all others have stopped.
// Every rule has a fixture; the two-guess rule a second, where it removes two pairs at once.
// The split is shown on a path's state of its own (Rules.SplitOnAPlace).
TEST(Rules, EachIsTheOnlyOneToMakeProgressOnItsFixture) {
  const std::vector<Fixture> all = fixtures();
  for (const RuleRow& rule : reasoning_rules()) {
    EXPECT_TRUE(rule.id == RuleId::Split ||
                std::any_of(all.begin(), all.end(),
                            [&rule](const Fixture& fixture) { return fixture.rule == rule.id; }))
        << rule.ascii_id;
  }
  for (const Fixture& fixture : all) {
    const Knowledge knowledge = knowledge_of(fixture);
    for (const RuleRow& rule : reasoning_rules()) {
      std::optional<Step> step = rule.find(knowledge);
      if (rule.id == fixture.rule) {
        ASSERT_TRUE(step.has_value()) << rule.ascii_id;
        give_reasons(knowledge, *step);
        EXPECT_EQ(step->rule, rule.id);
        EXPECT_EQ(rule_ascii_id(*step), rule.ascii_id);
        EXPECT_EQ(step->level, rule.level);
        EXPECT_EQ(step->removes, fixture.removes) << rule.ascii_id;
        EXPECT_EQ(step->cells, fixture.cells) << rule.ascii_id;
        Knowledge applied = knowledge;
        apply_step(applied, *step);
        EXPECT_EQ(step->fixes, fixture.fixes) << rule.ascii_id;
        // A counting step names the places it fixes, so its sentence is read once applied.
        EXPECT_EQ(step_text(*step, Language::TraditionalChinese), fixture.chinese);
        EXPECT_EQ(step_text(*step, Language::English), fixture.english);
      } else if (rule.id != RuleId::Trial) {
        EXPECT_FALSE(step.has_value())
            << rule.ascii_id << " on the fixture of " << rule_row(fixture.rule).ascii_id;
      }
    }
  }
}

// One step of a path for each form a reason takes, in both languages: the clashes of a guess
// that must be right, a chain forced through a middle guess, a case split, a case that leaves a
// place no digit or one digit for two places, a guess left one case, and a trial whose chain is
// listed beneath it (eight digits: the count leaves seven-digit puzzles few trials). Steps are
// numbered from 1, as the command line prints them.
struct SentenceForm {
  const char* form;
  std::vector<const char*> guesses;
  std::size_t step;
  const char* chinese;
  const char* english;
};

TEST(Sentences, EachFormOfAReasonInBothLanguages) {
  const std::vector<SentenceForm> forms{
      {"a guess that must be right where another is",
       {"4837526", "7493612", "0673514", "3149527"},
       7,
       "若 B 猜對第 4 和第 6 位（3 和 1），C 在第 4 和 6 位（是 B 的 3 和 1）都會對，但 C "
       "已沒有這種可能：C 就沒有可能，所以 B 猜對的不是這兩位。",
       "Were B right at places 4 and 6 (3 and 1), C would be right at places 4 and 6 (B's 3 and "
       "1), a case no longer left for C: no case is left for C, so B is not right there."},
      {"three guesses, a forced chain",
       {"4972613", "1925368", "7152938", "1290537"},
       20,
       "若 A 猜對第 2 和第 4 位（9 和 2），C 在第 4 位（是 A 的 2）會對，所以 C 只能猜對第 4 和第 "
       "7 位；那麼 B 在第 2 位（是 A 的 9）、第 7 位（是 C 的 8）都會對，但 B 已沒有這種可能：B "
       "就沒有可能，所以 A 猜對的不是這兩位。若 A 猜對第 2 和第 6 位（9 和 1），B 在第 6 位（A "
       "的數字）不會對；B 在第 2 位（是 A 的 9）會對，所以 B 只能猜對第 2 和第 5 位；那麼 C 在第 5 "
       "位（A 的 9 在別處）、第 7 位（和 B 一樣錯）都不會對；C 若猜對第 1 和第 3 位，第 1 位和第 7 "
       "位都只能是 7：C 就沒有可能，所以 A 猜對的不是這兩位。",
       "Were A right at places 2 and 4 (9 and 2), C would be right at place 4 (A's 2), so C could "
       "only be right at places 4 and 7; then B would be right at place 2 (A's 9) and place 7 (C's "
       "8), a case no longer left for B: no case is left for B, so A is not right there. Were A "
       "right at places 2 and 6 (9 and 1), B could not be right at place 6 (A's digit); B would be "
       "right at place 2 (A's 9), so B could only be right at places 2 and 5; then C could not be "
       "right at place 5 (A's 9 is elsewhere) or place 7 (wrong, as B is there); C at places 1 and "
       "3 would leave place 1 and place 7 both only 7: no case is left for C, so A is not right "
       "there."},
      {"three guesses, two branches",
       {"9680152", "8935627", "6132549", "9165403"},
       25,
       "若 B 猜對第 3 和第 7 位（3 和 7），C 在第 3 位（是 B 的 3）會對，所以 C 只能猜對第 1 和第 "
       "3 位或第 3 和第 6 位；若是第 1 和第 3 位，D 在第 2 位（和 C 一樣錯）、第 4 位（和 B "
       "一樣錯）都不會對；若是第 3 和第 6 位，D 在第 2 位（和 C 一樣錯）、第 4 位（和 B "
       "一樣錯）都不會對：無論哪種，D 都沒有可能，所以 B 猜對的不是這兩位。",
       "Were B right at places 3 and 7 (3 and 7), C would be right at place 3 (B's 3), so C could "
       "only be right at places 1 and 3 or places 3 and 6; at places 1 and 3, D could not be right "
       "at place 2 (wrong, as C is there) or place 4 (wrong, as B is there); at places 3 and 6, D "
       "could not be right at place 2 (wrong, as C is there) or place 4 (wrong, as B is there): "
       "either way no case is left for D, so B is not right there."},
      {"a case that leaves a place no digit",
       {"8401579", "4867920", "6849517", "0382416"},
       27,
       "若 C 猜對第 5 和第 7 位（5 和 7），D 在第 7 位（C 的數字）不會對；D 若猜對第 1 和第 3 "
       "位，第 2 位（只剩 3 或 8）就沒有數字：D 就沒有可能，所以 C 猜對的不是這兩位。",
       "Were C right at places 5 and 7 (5 and 7), D could not be right at place 7 (C's digit); D "
       "at places 1 and 3 would leave place 2 (only 3 or 8) no digit: no case is left for D, so C "
       "is not right there."},
      {"a case that leaves one digit for two places",
       {"4589031", "9157680", "8743295", "7430629"},
       4,
       "若 B 猜對第 3 和第 5 位（5 和 6），A 若猜對第 4 和第 6 位，第 3 位和第 7 位都只能是 5：A "
       "就沒有可能，所以 B 猜對的不是這兩位。",
       "Were B right at places 3 and 5 (5 and 6), A at places 4 and 6 would leave place 3 and "
       "place 7 both only 5: no case is left for A, so B is not right there."},
      {"a guess left one case",
       {"0293674", "0837149", "4358612", "7536028"},
       25,
       "若 A 猜對第 2 和第 5 位（2 和 6），C 在第 5 位（是 A 的 6）會對；C 若猜對第 1 和第 5 "
       "位，第 6 位（只剩 1 或 7）就沒有數字：C 就沒有可能，所以 A 猜對的不是這兩位。於是 A "
       "猜對的是第 2 和第 6 位。",
       "Were A right at places 2 and 5 (2 and 6), C would be right at place 5 (A's 6); C at places "
       "1 and 5 would leave place 6 (only 1 or 7) no digit: no case is left for C, so A is not "
       "right there. So A is right at places 2 and 6."},
      {"a trial with its chain beneath",
       {"50732618", "59362180", "48217056", "31670259", "96723085"},
       63,
       "試一種情況：假設 A 猜對的是第 1 和第 5 位（5 和 2），由此推下去（見下方），C "
       "猜對的位置就沒有任何可能了，所以這個假設不成立。",
       "Try a case: suppose A is right at places 1 and 5 (5 and 2); following it (see below), no "
       "case is left for C, so that supposition is false."},
  };
  for (const SentenceForm& form : forms) {
    std::vector<Guess> guesses;
    for (const char* guess : form.guesses) {
      guesses.push_back(code_of(guess));
    }
    const std::optional<ReasoningPath> path = reason_out(guesses);
    ASSERT_TRUE(path.has_value()) << form.form;
    ASSERT_GE(path->steps.size(), form.step) << form.form;
    const Step& step = path->steps[form.step - 1];
    EXPECT_EQ(step_text(step, Language::TraditionalChinese), form.chinese) << form.form;
    EXPECT_EQ(step_text(step, Language::English), form.english) << form.form;
  }
}

TEST(Rules, ListedByLevelFromOneGuessToATrial) {
  int level = 1;
  for (const RuleRow& rule : reasoning_rules()) {
    EXPECT_TRUE(rule.level == level || rule.level == level + 1) << rule.ascii_id;
    level = rule.level;
  }
  EXPECT_EQ(level, TRIAL);
}

// A step that leaves a guess one pair or a place one digit says so.
TEST(Rules, FixesWhatIsLeftAlone) {
  const std::vector<Fixture> all = fixtures();
  const Fixture& fixture = all[4];
  ASSERT_EQ(fixture.rule, RuleId::RightInEveryCase);
  Knowledge knowledge = knowledge_of(fixture);
  Step step = *next_step(knowledge);
  apply_step(knowledge, step);
  EXPECT_EQ(step.fixes, (std::vector<Candidate>{DigitCandidate{2, 2}}));
  EXPECT_EQ(step.cells, (std::vector<GuessCell>{{0, 2}}));
}

// Counting is the natural first move: where guesses agree at one place only, the opening step
// says so and fixes that place, with every consequence folded into it.
TEST(Rules, CountingOpensThePath) {
  const std::vector<std::pair<std::vector<const char*>, DigitCandidate>> puzzles{
      {{"8132507", "7814953", "6193048", "5379460"}, DigitCandidate{1, 1}},
      {{"3140956", "5618739", "1259046", "0562478"}, DigitCandidate{6, 6}},
  };
  for (const auto& [texts, fixed] : puzzles) {
    std::vector<Guess> guesses;
    for (const char* text : texts) {
      guesses.push_back(code_of(text));
    }
    const std::optional<ReasoningPath> path = reason_out(guesses);
    ASSERT_TRUE(path.has_value());
    const Step& opening = path->steps.front();
    EXPECT_EQ(opening.rule, RuleId::Counting);
    EXPECT_EQ(rule_name(opening, Language::TraditionalChinese), "數位置");
    EXPECT_EQ(rule_name(opening, Language::English), "Counting places");
    EXPECT_NE(std::find(opening.fixes.begin(), opening.fixes.end(), Candidate{fixed}),
              opening.fixes.end());
    ASSERT_FALSE(opening.then.empty());
    EXPECT_EQ(opening.then.front().rule, RuleId::DigitTaken);
    // No numbered step is a consequence, except what a trial's removal leads to.
    for (std::size_t index = 1; index < path->steps.size(); ++index) {
      EXPECT_TRUE(!rule_row(path->steps[index].rule).consequence ||
                  path->steps[index - 1].rule == RuleId::Trial);
    }
  }
}

// A split on a place, where the path takes it: once the rules up to two guesses stop, place 2 of
// seed 346 is 0, 3 or 7; with 7 B has no case left, and the ways of 0 and 3 both rule out the
// same 21 candidates. A three-guess step is there too, but takes more checks.
TEST(Rules, SplitOnAPlace) {
  std::vector<Guess> guesses;
  for (const char* guess : {"1396587", "9315782", "3784651", "8071594"}) {
    guesses.push_back(code_of(guess));
  }
  Knowledge knowledge = initial_knowledge(guesses);
  std::optional<Step> split;
  for (int taken = 0; taken < 30 && !split; ++taken) {
    const Knowledge before = knowledge;
    std::optional<Step> step = take_path_step(knowledge);
    ASSERT_TRUE(step.has_value());
    if (step->rule == RuleId::Split) {
      split = std::move(step);
      EXPECT_EQ(taken + 1, 13);
      const std::optional<Step> three = find_three_guesses(before);
      ASSERT_TRUE(three.has_value());
      EXPECT_LT(step_checks(before, *split), step_checks(before, *three));
      EXPECT_FALSE(next_step(before, TWO_GUESSES).has_value());
    }
  }
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(rule_ascii_id(*split), "split");
  EXPECT_EQ(split->level, THREE_GUESSES);
  EXPECT_EQ(rule_name(*split, Language::TraditionalChinese), "分情況");
  EXPECT_EQ(split->premises, (std::vector<DigitCandidate>{{1, 0}, {1, 3}, {1, 7}}));
  ASSERT_EQ(split->branches.size(), 3U);
  EXPECT_FALSE(split->branches[0].dead_end.has_value());
  EXPECT_FALSE(split->branches[1].dead_end.has_value());
  EXPECT_EQ(split->branches[2].dead_end, (DeadEnd{DeadEnd::Kind::NoPairLeft, 1}));
  EXPECT_EQ(split->removes.size(), 22U);
  EXPECT_NE(
      std::find(split->removes.begin(), split->removes.end(), Candidate{DigitCandidate{1, 7}}),
      split->removes.end());
  EXPECT_EQ(step_text(*split, Language::English)
                .rfind("Place 2 can only be 0, 3 or 7; trying each: with 7, no "
                       "case is left for B, so place 2 is not 7; either way, A is not right at "
                       "places 1 and 4, places 1 and 6, or places 4 and 6, B is not right at",
                       0),
            0U)
      << step_text(*split, Language::English);
  EXPECT_EQ(step_text(*split, Language::TraditionalChinese)
                .rfind("第 2 位只剩 0、3 或 7，三種都試：是 7 時，B "
                       "猜對的位置就沒有任何可能了，所以第 2 位不是 7；不論是哪一個，A "
                       "猜對的不是第 1 和第 4 位、第 1 和第 6 位或第 4 和第 6 位，",
                       0),
            0U)
      << step_text(*split, Language::TraditionalChinese);
  const std::string lines = then_text(*split, Language::English);
  EXPECT_EQ(lines.rfind("  - If place 2 is 0:\n    - ", 0), 0U) << lines;
  EXPECT_NE(lines.find("\n  - If place 2 is 3:\n    - "), std::string::npos) << lines;
  EXPECT_NE(lines.find("\n  - If place 2 is 7:\n    - "), std::string::npos) << lines;
}

// Neighbours sharpen the count: a guess in the largest groups of two neighbouring places is right
// at one of them at most, so the count is exact at once. Random puzzles of seeds 298, 33 and 14.
TEST(Rules, NeighboursMakeTheOpeningCountExact) {
  struct Case {
    std::array<const char*, 4> guesses;
    int largest_sum;
    std::vector<int> first_places;  // of the pairs of neighbours, from 1
    std::string english;
    std::string chinese;
  };
  const std::vector<Case> cases{
      {{"5486321", "9143728", "0374689", "7019346"},
       9,
       {5},
       "A's 3 at place 5 and 2 at place 6 are neighbours and A is not right at both, so places 5 "
       "and 6 together hold at most 3 right guesses, not 4. So the places hold at most 8 right "
       "guesses, just the 8 there are: places 5 and 6 together are right in exactly 3 guesses, "
       "so place 5 is 3 or 6 and place 6 is 2 or 8",
       "A 在第 5 位猜 3、在第 6 位猜 2，兩位相鄰，A 不會都對，所以第 5 和第 6 位合起來最多有 3 "
       "人猜對，不是 4 人。於是最多容得下 8 個，正好是 8 個：第 5 和第 6 "
       "位合起來恰好有 3 人猜對，所以第 5 位是 3 或 6，第 6 位是 2 或 8"},
      {{"7823051", "5198742", "0157423", "5741980"},
       9,
       {1},
       "B's 5 at place 1 and 1 at place 2 are neighbours and B is not right at both",
       "B 在第 1 位猜 5、在第 2 位猜 1，兩位相鄰，B 不會都對"},
      // `random --seed 14`: one digit cannot stand at places 1 and 2,
      // and no other two digits there are shown by more than two guesses: two fewer.
      {{"8527631", "5839420", "5291643", "7510236"},
       11,
       {1, 5},
       "places 1 and 2 cannot both be 5, so places 1 and 2 together hold at most 2 right guesses "
       "(no other two digits there are shown by more), not 4; A's 6 at place 5 and 3 at place 6 "
       "are neighbours",
       "第 1 和第 2 位不能都是 5，所以第 1 和第 2 位合起來最多有 2 "
       "人猜對（換成別的數字，猜中的人也不會更多），不是 4 人"},
  };
  for (const Case& puzzle : cases) {
    std::vector<Guess> guesses;
    for (const char* text : puzzle.guesses) {
      guesses.push_back(code_of(text));
    }
    const std::optional<ReasoningPath> path = reason_out(guesses);
    ASSERT_TRUE(path.has_value());
    const Step& opening = path->steps.front();
    ASSERT_EQ(opening.rule, RuleId::Counting);
    const Tally& tally = opening.tally.value();
    EXPECT_EQ(tally.largest_sum, puzzle.largest_sum);
    EXPECT_EQ(tally.most_right, 8);
    ASSERT_EQ(tally.neighbours.size(), puzzle.first_places.size());
    for (std::size_t index = 0; index < tally.neighbours.size(); ++index) {
      EXPECT_EQ(tally.neighbours[index].position, puzzle.first_places[index] - 1);
    }
    EXPECT_NE(step_text(opening, Language::English).find(puzzle.english), std::string::npos)
        << step_text(opening, Language::English);
    EXPECT_NE(step_text(opening, Language::TraditionalChinese).find(puzzle.chinese),
              std::string::npos)
        << step_text(opening, Language::TraditionalChinese);
  }
}

// No path of a guess set with one answer has been seen to need a trial that supposes a digit,
// or one inside another (see reason_out): with every guess left one pair, the one-guess rules
// finish any state that one code fits (see trial_order). Inside a trial no code fits, and
// three places that share two digits are a contradiction that only a supposed digit shows.
// These states reach those trials directly: A = 0123456 right at places 1 and 3, the other
// places' digits as given.
Knowledge decided_pairs_state(const std::array<const char*, CLASSIC_SIZE.digits>& digits) {
  const std::vector<Guess> guesses{code_of("0123456")};
  Knowledge knowledge = initial_knowledge(guesses);
  for (const MatchMask pair : pair_masks(pairs_of_length(CLASSIC_SIZE.digits))) {
    if (pair != mask_of({0, 2})) {
      rule_out(knowledge, PairCandidate{0, pair});
    }
  }
  for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      if (std::string_view{digits[position]}.find(static_cast<char>('0' + digit)) ==
          std::string_view::npos) {
        rule_out(knowledge, DigitCandidate{position, digit});
      }
    }
  }
  return knowledge;
}

// The oracle for a state: the codes within its places' digits that fit its guesses with a pair
// each still has. The trial's removal must be false of every one, and there must be one.
void expect_false_of_every_code_left(const Knowledge& knowledge, const Candidate& removed) {
  int left = 0;
  for (const Code& code : testing::all_codes()) {
    bool within = true;
    for (int position = 0; position < CLASSIC_SIZE.digits; ++position) {
      within = within && has_digit(knowledge.digits[position], code[position]);
    }
    for (std::size_t guess = 0; within && guess < knowledge.guesses.size(); ++guess) {
      const MatchMask places = match_mask(code, knowledge.guesses[guess]);
      within = mask_fits(places) &&
               is_possible(knowledge, PairCandidate{static_cast<int>(guess), places});
    }
    if (within) {
      ++left;
      const auto& digit = std::get<DigitCandidate>(removed);
      EXPECT_NE(code[digit.position], digit.digit);
    }
  }
  EXPECT_GT(left, 0);
}

// Places 2 and 4 share 7 and 8, place 5 may also be 9: supposing place 5 is 7 leaves places 2
// and 4 only 8, so place 4 is left with no digit. No pair is open to suppose.
TEST(Trial, SupposesADigitWhenEveryPairIsDecided) {
  const Knowledge knowledge = decided_pairs_state({"0", "78", "2", "78", "789", "3", "4"});
  ASSERT_FALSE(next_step(knowledge, TWO_GUESSES).has_value());
  // A split on place 2 sees something too, but takes more checks than the trial.
  ASSERT_EQ(next_step(knowledge, THREE_GUESSES)->rule, RuleId::Split);
  const std::optional<Step> trial = next_step(knowledge);
  ASSERT_TRUE(trial.has_value());
  EXPECT_EQ(trial->rule, RuleId::Trial);
  EXPECT_EQ(trial->assumption, (Candidate{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->removes, (std::vector<Candidate>{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->dead_end, (DeadEnd{DeadEnd::Kind::NoDigitLeft, 3}));
  EXPECT_TRUE(trial->cells.empty());
  EXPECT_EQ(step_text(*trial, Language::TraditionalChinese),
            "試一種情況：假設第 5 位是 7，由此推下去（見下方），第 4 "
            "位就沒有數字可填了，所以這個假設不成立。");
  EXPECT_EQ(step_text(*trial, Language::English),
            "Try a case: suppose place 5 is 7; following it (see below), place 4 is left with no "
            "digit, so that supposition is false.");
  // The chain: place 5 is 7, so places 2 and 4 are both 8.
  ASSERT_EQ(trial->supposing.size(), 2U);
  EXPECT_EQ(trial->supposing[0].premises, (std::vector<DigitCandidate>{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->supposing[1].premises, (std::vector<DigitCandidate>{DigitCandidate{1, 8}}));
  EXPECT_TRUE(trial->then.empty());
  expect_false_of_every_code_left(knowledge, trial->removes.front());
}

// Places 4 to 7 share 1, 7, 8 and 9, so place 2 is 3; a single supposition does not show it:
// supposing place 2 is 7 leaves four places three digits, and a split inside it (place 4 is 1,
// 8 or 9) leaves three places two digits each way, which takes a second supposition to see.
// Every digit of places 4 to 7 is in some code the state allows, so no trial of those ends in a
// contradiction at any depth.
TEST(Trial, NestedWhenOneSuppositionIsNotEnough) {
  const Knowledge knowledge =
      decided_pairs_state({"0", "3789", "2", "1789", "1789", "1789", "1789"});
  ASSERT_FALSE(next_step(knowledge).has_value());
  ASSERT_FALSE(find_trial(knowledge, 1).has_value());
  const std::optional<Step> trial = find_trial(knowledge, 2);
  ASSERT_TRUE(trial.has_value());
  EXPECT_EQ(trial->assumption, (Candidate{DigitCandidate{1, 7}}));
  EXPECT_EQ(trial->removes, (std::vector<Candidate>{DigitCandidate{1, 7}}));
  const auto inner = std::find_if(trial->supposing.begin(), trial->supposing.end(),
                                  [](const Step& step) { return step.rule == RuleId::Trial; });
  ASSERT_NE(inner, trial->supposing.end());
  ASSERT_TRUE(inner->assumption.has_value());
  EXPECT_TRUE(std::holds_alternative<DigitCandidate>(*inner->assumption));
  expect_false_of_every_code_left(knowledge, trial->removes.front());
  // Its size is that of the rules' first walk from the supposition, the inner trial left out.
  EXPECT_EQ(trial->checks, trial_checks(knowledge, *trial->assumption));
}

// A trial keeps the checks of its chain as it follows the supposition: the same as following
// it again, in the states where random puzzles of nine and ten digits need trials.
TEST(Trial, KeepsTheChecksOfFollowingItsSupposition) {
  int trials = 0;
  for (const Size size : {Size{9, 6}, Size{10, 7}}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      RandomEngine engine = seeded_engine(seed);
      Knowledge knowledge = initial_knowledge(generate_random_puzzle(engine, size).guesses);
      while (!settle(knowledge, THREE_GUESSES) && !is_solved(knowledge)) {
        std::optional<Step> trial = find_trial(knowledge, 1);
        ASSERT_TRUE(trial.has_value());
        EXPECT_EQ(trial->checks, trial_checks(knowledge, *trial->assumption));
        ++trials;
        apply_step(knowledge, *trial);
      }
    }
  }
  EXPECT_GT(trials, 3);
}

// What trial_order's argument says: with every guess told its right places, the one-guess
// rules alone reach a guess set's one answer, so a supposed digit is never needed there.
TEST(Trial, EveryPairDecidedLeavesNoDigitToSuppose) {
  RandomEngine engine = seeded_engine(21);
  int unique = 0;
  for (int count = 0; count < 10000; ++count) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses(count < 5000 ? CLASSIC_SIZE.people : 5 + draw_below(engine, 5));
    generate_guesses(code, engine, guesses);
    if (solve_guesses(guesses).size() != 1) {
      continue;
    }
    ++unique;
    Knowledge knowledge = initial_knowledge(guesses);
    for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
      for (const MatchMask pair : pair_masks(pairs_of_length(CLASSIC_SIZE.digits))) {
        if (pair != match_mask(code, guesses[guess])) {
          rule_out(knowledge, PairCandidate{static_cast<int>(guess), pair});
        }
      }
    }
    EXPECT_FALSE(settle(knowledge, ONE_GUESS, Counting::LeftOut).has_value());
    EXPECT_TRUE(is_solved(knowledge)) << "set " << count;
  }
  EXPECT_GT(unique, 2000);
}

// The state's checks look at every place of its length, the last one included.
TEST(Knowledge, EveryPlaceOfEveryLengthCounts) {
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const Code code = code_of(std::string{"0123456789"}.substr(0, std::size_t(length)));
    Knowledge knowledge = initial_knowledge(std::vector<Guess>{code});
    const PairList& pairs = pairs_of_length(length);
    for (int index = 1; index < pairs.count; ++index) {
      rule_out(knowledge, PairCandidate{0, pairs.masks[index]});
    }
    EXPECT_EQ(knowledge.pairs.front(), PairSet{1}) << length;
    for (int position = 0; position < length; ++position) {
      for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
        if (digit != code[position]) {
          rule_out(knowledge, DigitCandidate{position, digit});
        }
      }
      EXPECT_EQ(is_solved(knowledge), position == length - 1) << length;
    }
    // The last pair and the last place, each left with nothing.
    Knowledge no_pair = knowledge;
    rule_out(no_pair, PairCandidate{0, pairs.masks[0]});
    EXPECT_EQ(find_dead_end(no_pair), (DeadEnd{DeadEnd::Kind::NoPairLeft, 0})) << length;
    rule_out(knowledge, DigitCandidate{length - 1, code[length - 1]});
    EXPECT_EQ(find_dead_end(knowledge), (DeadEnd{DeadEnd::Kind::NoDigitLeft, length - 1}))
        << length;
  }
  // Pair 35 of ten digits, the last, stays apart from the others in the 64-bit set.
  Knowledge ten = initial_knowledge(std::vector<Guess>{code_of("0123456789")});
  const PairList& pairs = pairs_of_length(MAX_CODE_LENGTH);
  rule_out(ten, PairCandidate{0, pairs.masks[pairs.count - 1]});
  EXPECT_FALSE(is_possible(ten, PairCandidate{0, pairs.masks[pairs.count - 1]}));
  EXPECT_TRUE(is_possible(ten, PairCandidate{0, pairs.masks[pairs.count - 1 - 32]}));
  EXPECT_EQ(count_of(ten.pairs.front()), pairs.count - 1);
}

TEST(Difficulty, NamesAndLabels) {
  const std::map<Difficulty, std::pair<std::string_view, std::string_view>> names{
      {Difficulty::Easy, {"easy", "易"}},
      {Difficulty::Medium, {"medium", "中"}},
      {Difficulty::Hard, {"hard", "難"}},
      {Difficulty::Expert, {"expert", "極難"}},
  };
  for (const auto& [difficulty, name_and_label] : names) {
    EXPECT_EQ(difficulty_name(difficulty), name_and_label.first);
    EXPECT_EQ(difficulty_label(difficulty), name_and_label.second);
    EXPECT_EQ(parse_difficulty(name_and_label.first), difficulty);
  }
  EXPECT_EQ(parse_difficulty("Easy"), std::nullopt);
  EXPECT_EQ(parse_difficulty(""), std::nullopt);
  EXPECT_EQ(parse_difficulty("易"), std::nullopt);
}

// A trial is weighed by the steps from its supposition to the contradiction: seed 17261 needs
// one, of 69 checks, far from the unbounded weight of a trial inside a trial; the puzzle is
// expert for the 472 checks of its whole way, not for having a trial.
TEST(Difficulty, AShortTrialIsWeighedByItsSteps) {
  std::vector<Guess> guesses;
  for (const char* guess : {"6591237", "2607891", "1927508", "2879350"}) {
    guesses.push_back(code_of(guess));
  }
  const ReasoningMeasure measure = measure_reasoning(guesses);
  EXPECT_EQ(measure.trials, 1);
  EXPECT_EQ(measure.hardest_step, 69);
  EXPECT_EQ(measure.checks, 472);
  EXPECT_EQ(difficulty_of(measure), Difficulty::Expert);
}

// Every grade holds at least 5% and at most half of the menu's random puzzles, and a higher
// grade asks for more checks in all (median) to be reasoned out.
TEST(Difficulty, EachGradeHoldsAFairShareOfRandomPuzzles) {
  constexpr int PUZZLES = 2000;
  RandomEngine engine = seeded_engine(2026);
  std::map<Difficulty, int> counts;
  std::map<Difficulty, std::vector<int>> checks;
  for (int count = 0; count < PUZZLES; ++count) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    const ReasoningMeasure measure = measure_reasoning(puzzle.guesses);
    ++counts[difficulty_of(measure)];
    checks[difficulty_of(measure)].push_back(measure.checks);
  }
  int previous_median = -1;
  for (const Grade& grade : GRADES) {
    EXPECT_GE(counts[grade.difficulty], PUZZLES / 20) << grade.name;
    EXPECT_LE(counts[grade.difficulty], PUZZLES / 2) << grade.name;
    std::vector<int>& all = checks[grade.difficulty];
    const auto middle = all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2);
    std::nth_element(all.begin(), middle, all.end());
    const int median = *middle;
    EXPECT_GT(median, previous_median) << grade.name;
    previous_median = median;
  }
}

// A grade offered at a length is found within its draws at the usual size, seed after seed.
TEST(Difficulty, EachGradeOfferedIsFoundAtItsLength) {
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    const Size size{digits, default_people(digits)};
    for (const Grade& grade : GRADES) {
      if (!grade_offered(digits, grade.difficulty)) {
        continue;
      }
      for (std::uint64_t seed = 0; seed < 3; ++seed) {
        const std::optional<GradedPuzzle> found =
            random_puzzle_of_seed(seed, size, grade.difficulty);
        ASSERT_TRUE(found.has_value()) << digits << " " << difficulty_name(grade.difficulty);
        EXPECT_EQ(found->difficulty, grade.difficulty);
      }
    }
  }
}

// The first counting step of the steps, their consequences or a trial's chain.
const Step* first_counting(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.rule == RuleId::Counting) {
      return &step;
    }
    for (const auto* inner_steps : {&step.then, &step.supposing}) {
      if (const Step* inner = first_counting(*inner_steps)) {
        return inner;
      }
    }
  }
  return nullptr;
}

// The count at every size: P guesses make P x 2 right places over the code's N places, and the
// sentence says so in both languages.
TEST(Rules, CountingAtEverySizeCountsItsPeopleAndPlaces) {
  RandomEngine engine = seeded_engine(2718);
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    const Size size{digits, default_people(digits)};
    const Step* counting = nullptr;
    std::optional<ReasoningPath> path;
    for (int draw = 0; draw < 500 && counting == nullptr; ++draw) {
      path = reason_out(generate_random_puzzle(engine, size).guesses);
      counting = first_counting(path->steps);
    }
    ASSERT_NE(counting, nullptr) << digits << " digits";
    const Tally& tally = counting->tally.value();
    EXPECT_EQ(tally.places, digits);
    EXPECT_EQ(tally.right_places, 2 * size.people);
    const std::string people = std::to_string(size.people);
    const std::string right = std::to_string(2 * size.people);
    const std::string places = std::to_string(digits);
    EXPECT_EQ(step_text(*counting, Language::English)
                  .rfind(people + " guesses with 2 right places each make " + right +
                             " right places over " + places + " places",
                         0),
              0U)
        << step_text(*counting, Language::English);
    EXPECT_EQ(
        step_text(*counting, Language::TraditionalChinese)
            .rfind(people + " 人各猜對 2 位，共 " + right + " 個，分在 " + places + " 位上", 0),
        0U)
        << step_text(*counting, Language::TraditionalChinese);
  }
}

// Every size grades its puzzles, the same with the solve as without it, and graded
// generation gives the grade it is asked for whenever it finds one. The shares show which
// grades are rare at a size.
TEST(Difficulty, EverySizeGradesItsPuzzles) {
  RandomEngine engine = seeded_engine(2027);
  std::cout << "digits people  easy medium  hard expert\n";
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    const Size size{digits, default_people(digits)};
    std::map<Difficulty, int> counts;
    // Eight, nine and ten digits take a hundredth, a tenth and half a second a grade.
    const int puzzles = digits <= 7 ? 100 : digits == 8 ? 50 : digits == 9 ? 6 : 3;
    for (int count = 0; count < puzzles; ++count) {
      const GradedPuzzle graded = generate_graded_puzzle(engine, size);
      ASSERT_EQ(graded.puzzle.size(), size);
      EXPECT_EQ(grade_guesses(graded.puzzle.guesses), graded.difficulty);
      ++counts[graded.difficulty];
    }
    std::cout << std::setw(6) << digits << std::setw(7) << size.people;
    for (const Grade& grade : GRADES) {
      std::cout << std::setw(6) << counts[grade.difficulty];
    }
    std::cout << "\n";
    // The most common grade of the size is found on asking.
    const auto common = std::max_element(
        counts.begin(), counts.end(),
        [](const auto& left, const auto& right) { return left.second < right.second; });
    RandomEngine asked = seeded_engine(static_cast<std::uint64_t>(digits));
    const std::optional<GradedPuzzle> graded = generate_puzzle_of(asked, size, common->first);
    ASSERT_TRUE(graded.has_value()) << digits;
    EXPECT_EQ(graded->difficulty, common->first);
    EXPECT_EQ(grade_puzzle(graded->puzzle), common->first);
  }
}

// The brief path writes each fact once, true of the answer, and keeps every step to its
// sentence and at most five lines under it; "--steps=full" keeps each consequence.
TEST(BriefPath, SaysEachFixedPlaceOnceAndKeepsStepsShort) {
  RandomEngine engine = seeded_engine(1000);
  // "第 6 位是 0 或 1" and "第 3 位是 1、2 或 6" narrow a place, they do not fix it.
  const std::regex fixed_place{"第 (\\d+) 位是 (\\d)(?!、| 或)"};
  for (int draw = 0; draw < 60; ++draw) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    const ReasoningPath path = reason_out(puzzle.guesses).value();
    std::map<int, int> said;  // place (from 1) -> times "第 N 位是 D" is written
    for (std::size_t index = 0; index < path.steps.size(); ++index) {
      const Step& step = path.steps[index];
      const std::string brief = step_body(step, Language::TraditionalChinese, Detail::Brief);
      EXPECT_LE(std::count(brief.begin(), brief.end(), '\n'), 6) << brief;
      // A trial's assumption is false: its digit is not a fact of the path.
      if (step.assumption.has_value()) {
        continue;
      }
      for (auto match = std::sregex_iterator(brief.begin(), brief.end(), fixed_place);
           match != std::sregex_iterator(); ++match) {
        const int place = std::stoi((*match)[1]);
        EXPECT_EQ(puzzle.code[place - 1], std::stoi((*match)[2])) << brief;
        EXPECT_EQ(++said[place], 1) << "place " << place << " again in step " << index + 1 << ":\n"
                                    << brief;
      }
      const std::string full = step_body(step, Language::English, Detail::Full);
      const std::string then = then_text(step, Language::English);
      EXPECT_EQ(std::count(full.begin(), full.end(), '\n'),
                1 + std::count(then.begin(), then.end(), '\n'));
    }
  }
}

// The pair searches, with their table, sieve and shortcuts, find what their rules say: the
// pairs of a guess that no choice of the others' pairs fits together with (see fit_together),
// tried here choice by choice, in states where random puzzles of seven to ten digits leave the
// rules up to two guesses.
std::vector<Candidate> unsupported_by_every_choice(const Knowledge& knowledge, int guess,
                                                   std::vector<int> others) {
  const PairList& pairs = pairs_of(knowledge);
  std::vector<Candidate> removed;
  for (int index = 0; index < pairs.count; ++index) {
    if (!has_pair(knowledge.pairs[guess], index)) {
      continue;
    }
    std::vector<PairCandidate> choice{PairCandidate{guess, pairs.masks[index]}};
    // Tries every pair left to each other guess in turn, depth first.
    const auto some_fit = [&](const auto& self, std::size_t other) -> bool {
      if (other == others.size()) {
        return fit_together(knowledge, choice);
      }
      for (int pick = 0; pick < pairs.count; ++pick) {
        if (has_pair(knowledge.pairs[others[other]], pick)) {
          choice.push_back(PairCandidate{others[other], pairs.masks[pick]});
          const bool fits = self(self, other + 1);
          choice.pop_back();
          if (fits) {
            return true;
          }
        }
      }
      return false;
    };
    if (!some_fit(some_fit, 0)) {
      removed.emplace_back(choice.front());
    }
  }
  return removed;
}

TEST(PairSearches, FindWhatTryingEveryChoiceFinds) {
  int states = 0;
  for (const Size size : {Size{7, 4}, Size{8, 5}, Size{9, 6}, Size{10, 7}}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      RandomEngine engine = seeded_engine(seed);
      Knowledge knowledge = initial_knowledge(generate_random_puzzle(engine, size).guesses);
      for (const int level : {ONE_GUESS, TWO_GUESSES}) {
        if (settle(knowledge, level) || is_solved(knowledge)) {
          continue;
        }
        ++states;
        const int people = static_cast<int>(knowledge.guesses.size());
        // Two guesses: the first step, in the rule's order.
        std::optional<Step> expected_two;
        for (int guess = 0; guess < people && !expected_two; ++guess) {
          for (int other = 0; other < people && !expected_two; ++other) {
            if (other == guess) {
              continue;
            }
            std::vector<Candidate> removed = unsupported_by_every_choice(knowledge, guess, {other});
            if (!removed.empty()) {
              expected_two = Step{};
              expected_two->guesses = {guess, other};
              expected_two->removes = std::move(removed);
            }
          }
        }
        const std::optional<Step> two = find_two_guesses(knowledge);
        ASSERT_EQ(two.has_value(), expected_two.has_value())
            << size.digits << " " << seed << " " << level;
        if (two) {
          EXPECT_EQ(two->guesses, expected_two->guesses);
          EXPECT_EQ(two->removes, expected_two->removes);
        }
        // Three guesses: every step of the round, in its order.
        std::vector<std::pair<std::vector<int>, std::vector<Candidate>>> expected_three;
        for (int guess = 0; guess < people; ++guess) {
          for (int first = 0; first < people; ++first) {
            for (int second = first + 1; second < people; ++second) {
              if (first != guess && second != guess) {
                std::vector<Candidate> removed =
                    unsupported_by_every_choice(knowledge, guess, {first, second});
                if (!removed.empty()) {
                  expected_three.emplace_back(std::vector<int>{guess, first, second},
                                              std::move(removed));
                }
              }
            }
          }
        }
        const std::vector<Step> three = three_guess_steps(knowledge);
        ASSERT_EQ(three.size(), expected_three.size())
            << size.digits << " " << seed << " " << level;
        for (std::size_t index = 0; index < three.size(); ++index) {
          EXPECT_EQ(three[index].guesses, expected_three[index].first);
          EXPECT_EQ(three[index].removes, expected_three[index].second);
        }
      }
    }
  }
  EXPECT_GT(states, 8);
}

// Place 10 may hold only 1, 2 or 3, and A, B and C show those there, each wrong there in its one
// case left: any two of them leave place 10 a digit, all three none. Only the three-guess rule
// sees it, at a place past the first eight that its search looks at side by side.
TEST(PairSearches, ThreeGuessesWrongAtAPlaceOfThreeDigits) {
  Knowledge knowledge = initial_knowledge(
      std::vector<Guess>{code_of("4567890231"), code_of("5678901342"), code_of("6789012453")});
  const PairList& pairs = pairs_of(knowledge);
  const std::array<std::array<int, 2>, 3> cases{{{0, 2}, {3, 5}, {1, 8}}};
  for (std::size_t guess = 0; guess < cases.size(); ++guess) {
    knowledge.pairs[guess] = PairSet{1}
                             << pair_index(pairs, mask_of({cases[guess][0], cases[guess][1]}));
  }
  knowledge.digits[9] = digit_bit(1) | digit_bit(2) | digit_bit(3);
  EXPECT_FALSE(find_two_guesses(knowledge).has_value());
  const std::vector<Step> three = three_guess_steps(knowledge);
  ASSERT_EQ(three.size(), 3U);
  for (std::size_t guess = 0; guess < cases.size(); ++guess) {
    EXPECT_EQ(three[guess].removes,
              (std::vector<Candidate>{PairCandidate{static_cast<int>(guess),
                                                    mask_of({cases[guess][0], cases[guess][1]})}}));
  }
}

}  // namespace
}  // namespace safe_puzzle
