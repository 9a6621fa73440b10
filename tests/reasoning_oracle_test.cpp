// The reasoning against the brute-force oracle: on thousands of guess sets, no step ever rules
// out the answer, the path ends at it, and sets without one answer get no path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {
namespace {

bool is_true_of(const Candidate& candidate, const Code& answer, std::span<const Guess> guesses) {
  if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
    return match_mask(answer, guesses[pair->guess]) == pair->places;
  }
  const auto& digit = std::get<DigitCandidate>(candidate);
  return answer[digit.position] == digit.digit;
}

std::string text_of(std::span<const Guess> guesses) {
  std::string text;
  for (const Guess& guess : guesses) {
    text += digits_to_string(guess) + " ";
  }
  return text;
}

// Checks the path of guesses whose one answer the oracle knows: every removal false, every fix
// true, and the removals alone leave exactly the answer. `answers` is the oracle's, asked once.
void expect_sound_and_complete(std::span<const Guess> guesses, const std::vector<Code>& answers) {
  const std::optional<ReasoningPath> path = reason_out(guesses);
  if (answers.size() != 1) {
    EXPECT_FALSE(path.has_value()) << text_of(guesses);
    return;
  }
  ASSERT_TRUE(path.has_value()) << text_of(guesses);
  const Code& answer = answers.front();
  EXPECT_EQ(path->answer, answer);
  Knowledge knowledge = initial_knowledge(guesses);
  bool has_trial = false;
  for (const Step& step : path->steps) {
    EXPECT_FALSE(step.removes.empty()) << step.rule;
    for (const Candidate& candidate : step.removes) {
      ASSERT_FALSE(is_true_of(candidate, answer, guesses))
          << step.rule << ": " << step_text(step, Language::English) << " in " << text_of(guesses);
      rule_out(knowledge, candidate);
    }
    for (const Candidate& candidate : step.fixes) {
      EXPECT_TRUE(is_true_of(candidate, answer, guesses)) << step.rule;
    }
    // The cells point at the digits the sentence names.
    if (!step.cells.empty()) {
      ASSERT_EQ(step.cells.size(), step.premises.size()) << step.rule;
      for (std::size_t index = 0; index < step.cells.size(); ++index) {
        const GuessCell cell = step.cells[index];
        EXPECT_EQ(step.premises[index],
                  (DigitCandidate{cell.position, guesses[cell.guess][cell.position]}))
            << step.rule;
      }
    }
    EXPECT_FALSE(step_text(step, Language::TraditionalChinese).empty());
    EXPECT_FALSE(step_text(step, Language::English).empty());
    has_trial = has_trial || step.level == 4;
  }
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    const PairCandidate right{static_cast<int>(guess), match_mask(answer, guesses[guess])};
    EXPECT_TRUE(is_single(knowledge.pairs[guess]) && is_possible(knowledge, right))
        << text_of(guesses);
  }
  for (int position = 0; position < CODE_LENGTH; ++position) {
    EXPECT_EQ(knowledge.digits[position], digit_bit(answer[position])) << text_of(guesses);
  }
  if (has_trial) {
    EXPECT_EQ(path->difficulty, Difficulty::Expert) << text_of(guesses);
  }
  EXPECT_EQ(grade_guesses(guesses), path->difficulty);
}

TEST(ReasoningOracle, RandomPuzzlesOfTheMenu) {
  RandomEngine engine = seeded_engine(17);
  for (int count = 0; count < 1500; ++count) {
    const Puzzle puzzle = generate_random_puzzle(engine);
    expect_sound_and_complete(puzzle.guesses, testing::brute_force_solve(puzzle.guesses));
    EXPECT_EQ(grade_puzzle(puzzle), grade_guesses(puzzle.guesses));
  }
}

// Five to seven guesses for a random code, some with a digit repeated where the guess is wrong
// anyway: more guesses than the menu's and guesses a user may type.
TEST(ReasoningOracle, MoreGuessesAndRepeatedDigits) {
  RandomEngine engine = seeded_engine(18);
  int unique = 0;
  for (int count = 0; count < 1500; ++count) {
    const Code code = random_code(engine);
    std::vector<Guess> guesses(5 + draw_below(engine, 3));
    generate_guesses(code, engine, guesses);
    if (count % 3 == 0) {
      // The digit of a wrong place copied to another wrong place: the code still fits.
      Guess& guess = guesses[draw_below(engine, static_cast<std::uint32_t>(guesses.size()))];
      const MatchMask right = match_mask(code, guess);
      const int from = static_cast<int>(draw_below(engine, CODE_LENGTH));
      const int to = static_cast<int>(draw_below(engine, CODE_LENGTH));
      if (!has_place(right, from) && !has_place(right, to) && guess[from] != code[to]) {
        guess[to] = guess[from];
      }
    }
    const std::vector<Code> answers = testing::brute_force_solve(guesses);
    unique += answers.size() == 1 ? 1 : 0;
    expect_sound_and_complete(guesses, answers);
  }
  EXPECT_GT(unique, 300);
}

// Random codes taken as guesses: mostly no code or several fit, now and then exactly one.
TEST(ReasoningOracle, UnrelatedGuesses) {
  RandomEngine engine = seeded_engine(19);
  int unique = 0;
  for (int count = 0; count < 1500; ++count) {
    std::vector<Guess> guesses(2 + draw_below(engine, 7));
    for (Guess& guess : guesses) {
      guess = random_code(engine);
    }
    const std::vector<Code> answers = testing::brute_force_solve(guesses);
    unique += answers.size() == 1 ? 1 : 0;
    expect_sound_and_complete(guesses, answers);
  }
  EXPECT_GT(unique, 50);
}

}  // namespace
}  // namespace safe_puzzle
