// The rules one by one on small fixtures, the sentences, the grades' names and shares, and
// graded generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generate/graded.hpp"
#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/solver.hpp"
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

// No path of a guess set with one answer has been seen to need a trial that supposes a digit,
// or one inside another (see reason_out): with every guess left one pair, the one-guess rules
// finish any state that one code fits (see trial_order). Inside a trial no code fits, and
// three places that share two digits are a contradiction that only a supposed digit shows.
// These states reach those trials directly: A = 0123456 right at places 1 and 3, the other
// places' digits as given.
Knowledge decided_pairs_state(const std::array<const char*, CODE_LENGTH>& digits) {
  const std::vector<Guess> guesses{code_of("0123456")};
  Knowledge knowledge = initial_knowledge(guesses);
  for (const MatchMask pair : PAIRS) {
    if (pair != mask_of({0, 2})) {
      rule_out(knowledge, PairCandidate{0, pair});
    }
  }
  for (int position = 0; position < CODE_LENGTH; ++position) {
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
    for (int position = 0; position < CODE_LENGTH; ++position) {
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
  ASSERT_FALSE(next_step(knowledge, THREE_GUESSES).has_value());
  const std::optional<Step> trial = next_step(knowledge);
  ASSERT_TRUE(trial.has_value());
  EXPECT_EQ(trial->rule, RuleId::Trial);
  EXPECT_EQ(trial->assumption, (Candidate{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->removes, (std::vector<Candidate>{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->dead_end, (DeadEnd{DeadEnd::Kind::NoDigitLeft, 3}));
  EXPECT_TRUE(trial->cells.empty());
  EXPECT_EQ(step_text(*trial, Language::TraditionalChinese),
            "試一種情況：假設第 5 位是 7，照前面的推理推下去，第 4 "
            "位就沒有數字可填了，所以這個假設不成立。");
  EXPECT_EQ(step_text(*trial, Language::English),
            "Try a case: suppose place 5 is 7; following the reasoning above, place 4 is left "
            "with no digit, so that supposition is false.");
  // The chain: place 5 is 7, so places 2 and 4 are both 8.
  ASSERT_EQ(trial->then.size(), 2U);
  EXPECT_EQ(trial->then[0].premises, (std::vector<DigitCandidate>{DigitCandidate{4, 7}}));
  EXPECT_EQ(trial->then[1].premises, (std::vector<DigitCandidate>{DigitCandidate{1, 8}}));
  expect_false_of_every_code_left(knowledge, trial->removes.front());
}

// Places 4, 5 and 6 share 7, 8 and 9, so place 2 is 6; a single supposition does not show it:
// supposing place 2 is 7 leaves three places two digits, which takes a second supposition
// (place 4 is 8) to see. Every digit of places 4 to 6 is in some code the state allows, so no
// trial of those ends in a contradiction at any depth.
TEST(Trial, NestedWhenOneSuppositionIsNotEnough) {
  const Knowledge knowledge = decided_pairs_state({"0", "6789", "2", "789", "789", "789", "5"});
  ASSERT_FALSE(next_step(knowledge).has_value());
  ASSERT_FALSE(find_trial(knowledge, 1).has_value());
  const std::optional<Step> trial = find_trial(knowledge, 2);
  ASSERT_TRUE(trial.has_value());
  EXPECT_EQ(trial->assumption, (Candidate{DigitCandidate{1, 7}}));
  EXPECT_EQ(trial->removes, (std::vector<Candidate>{DigitCandidate{1, 7}}));
  EXPECT_EQ(trial->dead_end, (DeadEnd{DeadEnd::Kind::NoDigitLeft, 5}));
  const auto inner = std::find_if(trial->then.begin(), trial->then.end(),
                                  [](const Step& step) { return step.rule == RuleId::Trial; });
  ASSERT_NE(inner, trial->then.end());
  EXPECT_EQ(inner->assumption, (Candidate{DigitCandidate{3, 8}}));
  EXPECT_EQ(inner->dead_end, (DeadEnd{DeadEnd::Kind::NoDigitLeft, 5}));
  expect_false_of_every_code_left(knowledge, trial->removes.front());
}

// What trial_order's argument says: with every guess told its right places, the one-guess
// rules alone reach a guess set's one answer, so a supposed digit is never needed there.
TEST(Trial, EveryPairDecidedLeavesNoDigitToSuppose) {
  RandomEngine engine = seeded_engine(21);
  int unique = 0;
  for (int count = 0; count < 10000; ++count) {
    const Code code = random_code(engine);
    std::vector<Guess> guesses(count < 5000 ? GUESS_COUNT : 5 + draw_below(engine, 5));
    generate_guesses(code, engine, guesses);
    if (solve_guesses(guesses).size() != 1) {
      continue;
    }
    ++unique;
    Knowledge knowledge = initial_knowledge(guesses);
    for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
      for (const MatchMask pair : PAIRS) {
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

TEST(Difficulty, FromRoundsAndTrials) {
  EXPECT_EQ(difficulty_of({0, false}), Difficulty::Easy);
  EXPECT_EQ(difficulty_of({EASY_MOST_ROUNDS, false}), Difficulty::Easy);
  EXPECT_EQ(difficulty_of({MEDIUM_MOST_ROUNDS, false}), Difficulty::Medium);
  EXPECT_EQ(difficulty_of({HARD_MOST_ROUNDS, false}), Difficulty::Hard);
  EXPECT_EQ(difficulty_of({HARD_MOST_ROUNDS + 1, false}), Difficulty::Expert);
  EXPECT_EQ(difficulty_of({0, true}), Difficulty::Expert);
}

// Every grade holds at least 5% and at most half of the menu's random puzzles, and a higher
// grade needs more rounds of three-guess steps (median) to be reasoned out without counting.
TEST(Difficulty, EachGradeHoldsAFairShareOfRandomPuzzles) {
  constexpr int PUZZLES = 2000;
  RandomEngine engine = seeded_engine(2026);
  std::map<Difficulty, int> counts;
  std::map<Difficulty, std::vector<int>> three_guess_steps;
  for (int count = 0; count < PUZZLES; ++count) {
    const Puzzle puzzle = generate_random_puzzle(engine);
    const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
    ASSERT_TRUE(path.has_value());
    ++counts[path->difficulty];
    three_guess_steps[path->difficulty].push_back(
        measure_reasoning(puzzle.guesses).three_guess_rounds);
  }
  int previous_median = -1;
  for (const Difficulty difficulty :
       {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
    EXPECT_GE(counts[difficulty], PUZZLES / 20) << difficulty_name(difficulty);
    EXPECT_LE(counts[difficulty], PUZZLES / 2) << difficulty_name(difficulty);
    std::vector<int>& steps = three_guess_steps[difficulty];
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int median = steps[steps.size() / 2];
    EXPECT_GT(median, previous_median) << difficulty_name(difficulty);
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
