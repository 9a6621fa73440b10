// The stated preconditions of the puzzle core and its reasoning, checked: this program is built
// with the checks on, as the release program is not, so a call outside them stops the process
// with the report.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/names.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {
namespace {

#if !defined(SAFE_PUZZLE_CHECKS)
#error "this test program is built with SAFE_PUZZLE_CHECKS"
#endif

using Calls = std::vector<std::pair<std::string, std::function<void()>>>;

// Each call runs inside EXPECT_DEATH, which executes it in a child process, so a stop there leaves
// this process alive for the next call. An expectation holds only if the child dies and its error
// output contains the report: returning normally fails, and so does crashing without those words.
// The name is printed on failure, since every call shares the one EXPECT_DEATH line.
void expect_each_stops(const Calls& calls) {
  for (const auto& [name, call] : calls) {
    EXPECT_DEATH(call(), "precondition failed") << name;
  }
}

TEST(PreconditionDeathTest, ADigitOutsideZeroToNineStopsEveryEntry) {
  const Code code{0, 1, 2, 3, 4, 5, 6};
  // Only the digit at index 3 changes, to the first value past 9. The length stays seven and the
  // digits stay distinct, so nothing but the range can cause the stop.
  Code bad_code = code;
  bad_code[3] = DIGIT_COUNT;
  const std::vector<Guess> guesses{code};
  const std::vector<Guess> bad_guesses{bad_code};
  // has_no_other_answer appears twice, each time with one bad argument and one good one, so that a
  // check on either cannot hide a missing check on the other.
  expect_each_stops({
      {"solve_guesses", [&] { static_cast<void>(solve_guesses(bad_guesses)); }},
      {"all_fitting_codes", [&] { static_cast<void>(all_fitting_codes(bad_guesses)); }},
      {"is_only_answer", [&] { static_cast<void>(is_only_answer(bad_code, guesses)); }},
      {"has_no_other_answer, the code",
       [&] { static_cast<void>(has_no_other_answer(bad_code, guesses)); }},
      {"has_no_other_answer, a guess",
       [&] { static_cast<void>(has_no_other_answer(code, bad_guesses)); }},
      {"reason_out", [&] { static_cast<void>(reason_out(bad_guesses)); }},
      {"grade_guesses", [&] { static_cast<void>(grade_guesses(bad_guesses)); }},
      {"grade_puzzle",
       [&] {
         // The code is good here and the single guess is bad, so the range check has to reach the
         // guesses too.
         static_cast<void>(grade_puzzle(Puzzle{code, {bad_code}}));
       }},
      {"measure_reasoning", [&] { static_cast<void>(measure_reasoning(bad_guesses)); }},
      {"initial_knowledge", [&] { static_cast<void>(initial_knowledge(bad_guesses)); }},
  });
}

// Grading skips the solve, so it stops on a puzzle whose code is not the one answer: one with
// several answers, and one whose code is not its answer.
// The guesses give the code's length, so there must be some, all of one length the puzzle
// comes in.
TEST(PreconditionDeathTest, GuessesWithoutOneLengthStopTheSolver) {
  const std::vector<Guess> mixed{{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}};
  // These two agree on a length, but three is below the shortest code, so agreement alone must not
  // be enough.
  const std::vector<Guess> short_ones{{0, 1, 2}, {3, 4, 5}};
  expect_each_stops({
      {"no guesses", [] { static_cast<void>(solve_guesses({})); }},
      {"mixed lengths", [&mixed] { static_cast<void>(solve_guesses(mixed)); }},
      {"three digits", [&short_ones] { static_cast<void>(count_fitting_codes(short_ones)); }},
      {"reasoning of mixed lengths", [&mixed] { static_cast<void>(reason_out(mixed)); }},
  });
}

TEST(PreconditionDeathTest, GradingStopsUnlessTheCodeIsTheOnlyAnswer) {
  // 0789465 fits 0123456 at places 1 and 5; four of it leave many codes.
  const Guess loose{0, 7, 8, 9, 4, 6, 5};
  // The code fits all four guesses, so what is missing is uniqueness alone.
  const Puzzle several_answers{{0, 1, 2, 3, 4, 5, 6}, {loose, loose, loose, loose}};
  // The code is left empty because the solver supplies it below; only the guesses of this puzzle
  // are used.
  const Puzzle one_answer{{},
                          {{{6, 8, 3, 1, 4, 0, 2},
                            {3, 6, 9, 4, 1, 2, 7},
                            {7, 5, 9, 6, 2, 8, 1},
                            {0, 9, 2, 4, 8, 7, 5}}}};
  const std::vector<Code> answers = solve_guesses(one_answer.guesses);
  // ASSERT, not EXPECT: it leaves the test before front() could read an empty list.
  ASSERT_EQ(answers.size(), 1U);
  Puzzle right = one_answer;
  right.code = answers.front();
  Puzzle wrong = right;
  // A code's digits are distinct, so swapping two gives a different code of the same length and
  // digits. It is well formed and just not the answer.
  std::swap(wrong.code[0], wrong.code[1]);
  // The control case runs in this process: if grading stopped on a correct puzzle, the whole test
  // program would end here.
  static_cast<void>(grade_puzzle(right));
  expect_each_stops({
      {"several answers", [&] { static_cast<void>(grade_puzzle(several_answers)); }},
      {"another code", [&] { static_cast<void>(grade_puzzle(wrong)); }},
  });
}

TEST(PreconditionDeathTest, ACandidateOrStepOutsideTheStateStops) {
  const std::vector<Guess> guesses{{0, 1, 2, 3, 4, 5, 6}};
  Knowledge knowledge = initial_knowledge(guesses);
  const MatchMask neighbours = 0b11;
  // With one guess of seven digits, the valid guess index is 0 and the positions are 0 to 6. In
  // order, these break one rule each: neighbouring places, guess 1, guess -1, position 7, and
  // digit 10.
  const std::vector<Candidate> strangers{PairCandidate{0, neighbours}, PairCandidate{1, 0b101},
                                         PairCandidate{-1, 0b101}, DigitCandidate{7, 0},
                                         DigitCandidate{0, DIGIT_COUNT}};
  Calls calls;
  for (const Candidate& stranger : strangers) {
    calls.emplace_back("is_possible", [&knowledge, stranger] {
      static_cast<void>(is_possible(knowledge, stranger));
    });
    // rule_out takes the shared state, but the call happens in the death test's child, so this
    // process's knowledge stays as it was for later calls.
    calls.emplace_back("rule_out", [&knowledge, stranger] { rule_out(knowledge, stranger); });
  }
  // Apart from the unknown rule, each step names a real rule but lacks data its text needs, such
  // as one guess where TwoGuesses wants two.
  Step unknown;
  unknown.rule = static_cast<RuleId>(255);
  Step without_premises;
  without_premises.rule = RuleId::DigitTaken;
  Step with_one_guess;
  with_one_guess.rule = RuleId::TwoGuesses;
  with_one_guess.guesses = {0};
  Step without_assumption;
  without_assumption.rule = RuleId::Trial;
  Step without_tally;
  without_tally.rule = RuleId::Counting;
  Step split_without_ways;
  split_without_ways.rule = RuleId::Split;
  split_without_ways.premises = {DigitCandidate{1, 3}, DigitCandidate{1, 7}};
  for (const Step& step : {unknown, without_premises, with_one_guess, without_assumption,
                           without_tally, split_without_ways}) {
    // The step is captured by copy because the braced list it comes from ends with this loop,
    // while the calls run only afterwards.
    calls.emplace_back("step_text of rule " + std::to_string(static_cast<int>(step.rule)),
                       [step] { static_cast<void>(step_text(step, Language::English)); });
  }
  // An empty mask has no first member to return, so zero is outside what both lookups accept.
  calls.emplace_back("first_digit", [] { static_cast<void>(first_digit(0)); });
  calls.emplace_back("first_pair", [&knowledge] { static_cast<void>(first_pair(knowledge, 0)); });
  calls.emplace_back("places_text of no positions",
                     [] { static_cast<void>(places_text(std::span<const int>{})); });
  // The explicit MatchMask selects the mask overload, the span above the other one; each must
  // refuse empty input itself.
  calls.emplace_back("places_text of an empty mask",
                     [] { static_cast<void>(places_text(MatchMask{0})); });
  expect_each_stops(calls);
}

// A state knows its own length: places and pairs past it are strangers at four and ten digits.
TEST(PreconditionDeathTest, ACandidatePastTheStateLengthStops) {
  const std::vector<Guess> four{{0, 1, 2, 3}};
  const std::vector<Guess> ten{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  const Knowledge short_state = initial_knowledge(four);
  const Knowledge long_state = initial_knowledge(ten);
  // Bit n stands for place n + 1. These two lines show the last place of ten is accepted, so the
  // stops below mark the exact edge.
  EXPECT_TRUE(is_possible(long_state, PairCandidate{0, 0b1000000001}));  // places 1 and 10
  EXPECT_TRUE(is_possible(long_state, DigitCandidate{9, 0}));
  expect_each_stops({
      {"place 5 of four",
       [&] {
         static_cast<void>(is_possible(short_state, DigitCandidate{4, 0}));
       }},
      {"places 1 and 5 of four",
       [&] {
         // Bits 0 and 4: the first place is valid and the two are not neighbours, so only the
         // length of four rules the pair out.
         static_cast<void>(is_possible(short_state, PairCandidate{0, 0b10001}));
       }},
      {"place 11 of ten",
       [&] {
         static_cast<void>(is_possible(long_state, DigitCandidate{10, 0}));
       }},
      {"places 9 and 11 of ten",
       [&] {
         // Bits 8 and 10: place 9 exists and place 11 does not.
         static_cast<void>(is_possible(long_state, PairCandidate{0, 0b10100000000}));
       }},
  });
}

}  // namespace
}  // namespace safe_puzzle
