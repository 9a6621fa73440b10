// The rules one by one on small fixtures, the sentences, the grades' names and shares, and
// graded generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "generate/graded.hpp"
#include "generate/puzzles.hpp"
#include "oracle.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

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
  for (int position = 0; position < CODE_LENGTH; ++position) {
    if (position != kept) {
      removed.emplace_back(DigitCandidate{position, digit});
    }
  }
  return removed;
}

// A's pairs in their order in PAIRS, those `keep` accepts left out.
template <typename Keep>
std::vector<Candidate> pairs_of_a_but(Keep keep) {
  std::vector<Candidate> removed;
  for (const MatchMask pair : PAIRS) {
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
       "A 在第 1、5 位都猜 3，而密碼的數字各不相同，所以其中最多只有一位猜對。",
       "A has 3 at places 1 and 5, and the code's digits are all different, so at most one of "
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
       "第 3 位不可能是 2，所以 A 在第 3 位沒猜對。",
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
       "A 猜對的位置剩下的每種可能都含第 3 位，所以第 3 位是 2。",
       "Every case left for A includes place 3, so place 3 is 2.",
       all_digits_but(2, 2),
       {{0, 2}},
       {DigitCandidate{2, 2}}},
      {RuleId::WrongInEveryCase,
       {"0123456"},
       pairs_of_a_but({mask_of({0, 2}), mask_of({0, 4}), mask_of({2, 4})}),
       0,
       "A 猜對的位置剩下的可能都不含第 2、4、6、7 位，所以第 2 位不是 1、第 4 位不是 3、第 6 "
       "位不是 5、第 7 位不是 6。",
       "No case left for A includes places 2, 4, 6 and 7, so place 2 is not 1, place 4 is not "
       "3, place 6 is not 5 and place 7 is not 6.",
       {DigitCandidate{1, 1}, DigitCandidate{3, 3}, DigitCandidate{5, 5}, DigitCandidate{6, 6}},
       {{0, 1}, {0, 3}, {0, 5}, {0, 6}},
       {}},
      {RuleId::TwoGuesses,
       {"5012697", "5380197"},
       {},
       0,
       "若 A 猜對的是第 2、5 位，B 剩下的可能沒有一種與之相符，所以不是。",
       "If A were right at places 2 and 5, no case left for B would agree with that, so A is "
       "not right there.",
       {PairCandidate{0, mask_of({1, 4})}},
       {{0, 1}, {0, 4}},
       {}},
      {RuleId::TwoGuesses,
       {"6728093", "3428705"},
       {},
       0,
       "若 A 猜對的是第 2、7 位或第 5、7 位，B 剩下的可能沒有一種與之相符，所以都不是。",
       "If A were right at places 2 and 7, or places 5 and 7, no case left for B would agree "
       "with that, so A is not right there.",
       {PairCandidate{0, mask_of({1, 6})}, PairCandidate{0, mask_of({4, 6})}},
       {{0, 1}, {0, 4}, {0, 6}},
       {}},
      {RuleId::ThreeGuesses,
       {"1085234", "1439807", "4128567"},
       {},
       2,
       "若 A 猜對的是第 2、7 位，B、C 剩下的可能就湊不出彼此相符又與之相符的組合，所以不是。",
       "If A were right at places 2 and 7, no case left for B and C would agree with that and "
       "with each other, so A is not right there.",
       {PairCandidate{0, mask_of({1, 6})}},
       {{0, 1}, {0, 6}},
       {}},
      {RuleId::Trial,
       {"9142307", "5631847", "3650894", "1460397", "2314865"},
       {},
       3,
       "試一種情況：假設 C 猜對的是第 3、5 位，照前面的推理推下去，第 6 "
       "位就沒有數字可填了，所以這個假設不成立。",
       "Try a case: suppose C is right at places 3 and 5; following the reasoning above, place 6 "
       "is left with no digit, so that supposition is false.",
       {PairCandidate{2, mask_of({2, 4})}},
       {{2, 2}, {2, 4}},
       {PairCandidate{2, mask_of({0, 4})}},
       Counting::Used},
      {RuleId::Counting,
       {"8106235", "0468532", "2681549", "6814053"},
       {},
       3,
       "4 人各猜對 2 位，共 8 個猜對的位置，分在 7 "
       "位上；同一位只有猜同一數字的人能一起猜對。只有第 "
       "6 位 A、B 都猜 3，所以各位最多共能有 8 人猜對，正好是 8 個：第 1、2、3、4 "
       "位每一位都恰好有 1 人猜對，是那裡有人猜的數字之一。",
       "4 guesses with 2 right places each make 8 right places over 7 places, and at a place "
       "only guesses showing the same digit can be right together. Guesses agree only at place 6 "
       "(A and B on 3), so the places hold at most 8 right guesses, just the 8 there are: places "
       "1, 2, 3 and 4 are each right in exactly 1 guess, so each holds a digit guessed there.",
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
TEST(Rules, EachIsTheOnlyOneToMakeProgressOnItsFixture) {
  const std::vector<Fixture> all = fixtures();
  for (const RuleRow& rule : reasoning_rules()) {
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&rule](const Fixture& fixture) {
      return fixture.rule == rule.id;
    })) << rule.ascii_id;
  }
  for (const Fixture& fixture : all) {
    const Knowledge knowledge = knowledge_of(fixture);
    for (const RuleRow& rule : reasoning_rules()) {
      std::optional<Step> step = rule.find(knowledge);
      if (rule.id == fixture.rule) {
        ASSERT_TRUE(step.has_value()) << rule.ascii_id;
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

// Real puzzles on both sides of each bound, by their guesses, with the checks of their hardest
// step: moving a bound by one check moves one of them to the next grade.
TEST(Difficulty, BoundsFallBetweenPuzzlesOfKnownEffort) {
  struct Case {
    std::array<const char*, GUESS_COUNT> guesses;
    int hardest_step;
    Difficulty difficulty;
  };
  const std::vector<Case> cases{
      {{"0142739", "9327054", "4539687", "7061952"}, 20, Difficulty::Easy},     // seed 64
      {{"9405128", "3248960", "5819076", "8906241"}, 21, Difficulty::Medium},   // seed 42
      {{"8205493", "7831052", "9320715", "3125860"}, 80, Difficulty::Medium},   // seed 404
      {{"6047928", "0924813", "2916745", "3129406"}, 81, Difficulty::Hard},     // seed 995
      {{"0593864", "7169540", "3470298", "5612847"}, 160, Difficulty::Hard},    // seed 17
      {{"4537216", "1568427", "2789561", "6238940"}, 161, Difficulty::Expert},  // seed 5
  };
  for (const Case& known : cases) {
    std::vector<Guess> guesses;
    for (const char* guess : known.guesses) {
      guesses.push_back(code_of(guess));
    }
    const ReasoningMeasure measure = measure_reasoning(guesses);
    EXPECT_EQ(measure.hardest_step, known.hardest_step) << known.guesses[0];
    EXPECT_EQ(difficulty_of(measure), known.difficulty) << known.guesses[0];
    EXPECT_EQ(grade_guesses(guesses), known.difficulty) << known.guesses[0];
  }
}

// A trial is weighed by the steps from its supposition to the contradiction: seed 1946 needs
// one, and a short one, so the puzzle is hard, not expert.
TEST(Difficulty, AShortTrialIsNotExpertForBeingATrial) {
  std::vector<Guess> guesses;
  for (const char* guess : {"1098452", "9146853", "3561807", "5632809"}) {
    guesses.push_back(code_of(guess));
  }
  const ReasoningMeasure measure = measure_reasoning(guesses);
  EXPECT_EQ(measure.trials, 1);
  EXPECT_EQ(difficulty_of(measure), Difficulty::Hard);
}

// Every grade holds at least 5% and at most half of the menu's random puzzles, and a higher
// grade asks for more checks in all (median) to be reasoned out.
TEST(Difficulty, EachGradeHoldsAFairShareOfRandomPuzzles) {
  constexpr int PUZZLES = 2000;
  RandomEngine engine = seeded_engine(2026);
  std::map<Difficulty, int> counts;
  std::map<Difficulty, std::vector<int>> checks;
  for (int count = 0; count < PUZZLES; ++count) {
    const Puzzle puzzle = generate_random_puzzle(engine);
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

// Puzzle k of a seed S and a grade: the first puzzle of the grade the engine seeded with S + k
// draws, the same every time.
TEST(GradedGeneration, FirstPuzzleOfTheGradeTheEngineDraws) {
  for (const Difficulty difficulty :
       {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
    for (std::uint64_t seed = 40; seed < 45; ++seed) {
      RandomEngine engine = seeded_engine(seed);
      const GradedPuzzle graded = generate_puzzle_of(engine, difficulty);
      EXPECT_EQ(graded.difficulty, difficulty);
      EXPECT_EQ(reason_out(graded.puzzle.guesses)->difficulty, difficulty);

      RandomEngine again = seeded_engine(seed);
      for (int draw = 1; draw < graded.draws; ++draw) {
        EXPECT_NE(grade_puzzle(generate_random_puzzle(again)), difficulty);
      }
      EXPECT_EQ(generate_random_puzzle(again), graded.puzzle);
      RandomEngine twin = seeded_engine(seed);
      EXPECT_EQ(generate_puzzle_of(twin, difficulty), graded);
    }
  }
}

}  // namespace
}  // namespace safe_puzzle
