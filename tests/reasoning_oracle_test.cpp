// The reasoning against the solver (itself checked against brute force) as the oracle: on
// thousands of guess sets, no step ever rules out the answer, each count states what is true,
// each trial's chain runs into the contradiction it names, the path ends at the answer, and
// sets without one answer get no path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/solver.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/rule_table.hpp"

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

// The guesses showing `digit` at `position` that may still be right there, with the place
// still open to the digit: counted here apart from the reasoning's own count.
int guesses_showing(const Knowledge& state, std::span<const Guess> guesses, int position,
                    Digit digit) {
  if (!has_digit(state.digits[position], digit)) {
    return 0;
  }
  int showing = 0;
  for (std::size_t guess = 0; guess < guesses.size(); ++guess) {
    bool possible = false;
    for (int index = 0; index < PAIR_COUNT; ++index) {
      possible = possible ||
                 (((state.pairs[guess] >> index) & 1U) != 0 && has_place(PAIRS[index], position));
    }
    showing += possible && guesses[guess][position] == digit ? 1 : 0;
  }
  return showing;
}

// A count's reason checked on its own: the tally is what the state gives, every place holds
// at least the right guesses it says (the answer's right guesses there, all showing its
// digit), and each digit ruled out has fewer guesses showing it there than that.
void expect_count_holds(const Knowledge& before, const Step& step, const Code& answer,
                        std::span<const Guess> guesses) {
  ASSERT_TRUE(step.tally.has_value());
  const Tally& tally = *step.tally;
  EXPECT_EQ(tally.right_places, static_cast<int>(guesses.size()) * REQUIRED_MATCHES);
  std::array<int, CODE_LENGTH> largest{};
  int most_right = 0;
  for (int position = 0; position < CODE_LENGTH; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      largest[position] =
          std::max(largest[position], guesses_showing(before, guesses, position, digit));
    }
    most_right += largest[position];
  }
  EXPECT_EQ(tally.most_right, most_right) << text_of(guesses);
  for (int position = 0; position < CODE_LENGTH; ++position) {
    EXPECT_EQ(tally.fewest_right[position],
              std::max(0, largest[position] - (most_right - tally.right_places)))
        << text_of(guesses);
    int right = 0;
    for (const Guess& guess : guesses) {
      right += guess[position] == answer[position] ? 1 : 0;
    }
    EXPECT_GE(right, tally.fewest_right[position]) << text_of(guesses);
  }
  for (const Candidate& removed : step.removes) {
    const auto& digit = std::get<DigitCandidate>(removed);
    EXPECT_LT(guesses_showing(before, guesses, digit.position, digit.digit),
              tally.fewest_right[digit.position])
        << text_of(guesses);
  }
}

void expect_sentences(const Step& step) {
  EXPECT_FALSE(step_text(step, Language::TraditionalChinese).empty());
  EXPECT_FALSE(step_text(step, Language::English).empty());
  EXPECT_FALSE(rule_name(step, Language::TraditionalChinese).empty());
  EXPECT_FALSE(rule_name(step, Language::English).empty());
}

// A trial's chain: from its assumption, each step of its `then` in turn, to the dead end it
// names; the assumption is false of the answer.
void expect_chain_ends_in_dead_end(const Knowledge& before, const Step& trial, const Code& answer,
                                   std::span<const Guess> guesses) {
  ASSERT_TRUE(trial.assumption.has_value() && trial.dead_end.has_value());
  EXPECT_FALSE(is_true_of(*trial.assumption, answer, guesses)) << text_of(guesses);
  Knowledge supposed = before;
  if (const auto* pair = std::get_if<PairCandidate>(&*trial.assumption)) {
    for (const MatchMask places : PAIRS) {
      if (places != pair->places) {
        rule_out(supposed, PairCandidate{pair->guess, places});
      }
    }
  } else {
    const auto& digit = std::get<DigitCandidate>(*trial.assumption);
    supposed.digits[digit.position] = digit_bit(digit.digit);
  }
  for (const Step& step : trial.then) {
    EXPECT_FALSE(find_dead_end(supposed).has_value()) << text_of(guesses);
    expect_sentences(step);
    for (const Candidate& candidate : step.removes) {
      EXPECT_TRUE(is_possible(supposed, candidate)) << text_of(guesses);
      rule_out(supposed, candidate);
    }
  }
  EXPECT_EQ(find_dead_end(supposed), trial.dead_end) << text_of(guesses);
}

// One step of a path and, unless it is a trial, its `then`: every removal false of the answer
// and every fix true, applied to `knowledge` in order.
void expect_sound(Knowledge& knowledge, const Step& step, const Code& answer,
                  std::span<const Guess> guesses) {
  EXPECT_FALSE(step.removes.empty()) << rule_ascii_id(step);
  if (step.rule == RuleId::Counting) {
    expect_count_holds(knowledge, step, answer, guesses);
  }
  if (step.rule == RuleId::Trial) {
    expect_chain_ends_in_dead_end(knowledge, step, answer, guesses);
  }
  for (const Candidate& candidate : step.removes) {
    ASSERT_FALSE(is_true_of(candidate, answer, guesses))
        << rule_ascii_id(step) << ": " << step_text(step, Language::English) << " in "
        << text_of(guesses);
    rule_out(knowledge, candidate);
  }
  for (const Candidate& candidate : step.fixes) {
    EXPECT_TRUE(is_true_of(candidate, answer, guesses)) << rule_ascii_id(step);
    EXPECT_TRUE(is_possible(knowledge, candidate)) << rule_ascii_id(step);
  }
  // The cells point at the digits the sentence names.
  if (!step.cells.empty()) {
    ASSERT_EQ(step.cells.size(), step.premises.size()) << rule_ascii_id(step);
    for (std::size_t index = 0; index < step.cells.size(); ++index) {
      const GuessCell cell = step.cells[index];
      EXPECT_EQ(step.premises[index],
                (DigitCandidate{cell.position, guesses[cell.guess][cell.position]}))
          << rule_ascii_id(step);
    }
  }
  expect_sentences(step);
  if (step.rule != RuleId::Trial) {
    for (const Step& entry : step.then) {
      EXPECT_TRUE(rule_row(entry.rule).consequence) << rule_ascii_id(entry);
      expect_sound(knowledge, entry, answer, guesses);
    }
  }
}

// Checks the path of guesses whose one answer the oracle knows: every removal false, every fix
// true, every count's reason true, and the removals alone leave exactly the answer. `answers`
// is the oracle's, asked once.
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
    expect_sound(knowledge, step, answer, guesses);
    has_trial = has_trial || step.level == TRIAL;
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
    expect_sound_and_complete(puzzle.guesses, solve_guesses(puzzle.guesses));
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
    const std::vector<Code> answers = solve_guesses(guesses);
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
    const std::vector<Code> answers = solve_guesses(guesses);
    unique += answers.size() == 1 ? 1 : 0;
    expect_sound_and_complete(guesses, answers);
  }
  EXPECT_GT(unique, 50);
}

}  // namespace
}  // namespace safe_puzzle
