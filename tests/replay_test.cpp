// The path's steps as a checker replays them from the JSON: each step's removals and those of
// its "then", in order, on a fresh state, never remove the answer and leave exactly the answer;
// a trial's "supposing" is never done. Every step names witnesses that are cells of its own
// guesses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/known_state.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/step_facts.hpp"

namespace safe_puzzle {
namespace {

// The candidates a replay keeps: per guess its cases, per place its digits, as sets of their
// own, so that the replay shares no code with the solver's state.
struct Replay {
  std::vector<std::vector<MatchMask>> cases;
  std::array<std::vector<Digit>, MAX_CODE_LENGTH> digits;
};

Replay fresh_replay(const Puzzle& puzzle) {
  Replay replay;
  const int length = static_cast<int>(puzzle.code.size());
  for (std::size_t guess = 0; guess < puzzle.guesses.size(); ++guess) {
    std::vector<MatchMask> cases;
    for (int first = 0; first < length; ++first) {
      for (int second = first + 2; second < length; ++second) {
        cases.push_back(static_cast<MatchMask>((1U << first) | (1U << second)));
      }
    }
    replay.cases.push_back(cases);
  }
  for (int position = 0; position < length; ++position) {
    for (Digit digit = 0; digit < DIGIT_COUNT; ++digit) {
      replay.digits[position].push_back(digit);
    }
  }
  return replay;
}

template <class Item>
void erase_item(std::vector<Item>& items, Item item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Whether the cell is one of the guesses' and within the code.
bool is_cell_of(const GuessCell& cell, const std::vector<int>& guesses, int length) {
  return std::find(guesses.begin(), guesses.end(), cell.guess) != guesses.end() &&
         cell.position >= 0 && cell.position < length;
}

void expect_witnesses_real(const Step& step, const Puzzle& puzzle) {
  const int length = static_cast<int>(puzzle.code.size());
  const Witnesses witnesses = witnesses_of(step);
  EXPECT_GE(effort_of(step), 1);
  for (const int guess : witnesses.guesses) {
    EXPECT_TRUE(guess >= 0 && guess < static_cast<int>(puzzle.guesses.size()));
  }
  for (const GuessCell& cell : witnesses.cells) {
    EXPECT_TRUE(is_cell_of(cell, witnesses.guesses, length)) << rule_ascii_id(step);
  }
  for (const ClashCells& clash : witnesses.clashes) {
    EXPECT_TRUE(is_cell_of(clash.cell, witnesses.guesses, length)) << rule_ascii_id(step);
    if (clash.against) {
      EXPECT_TRUE(is_cell_of(*clash.against, witnesses.guesses, length)) << rule_ascii_id(step);
    }
  }
  // Two and three guesses rest on their comparisons; a trial on its supposed case and the
  // place or guess where the supposition ran out.
  if (step.rule == RuleId::TwoGuesses || step.rule == RuleId::ThreeGuesses) {
    EXPECT_FALSE(witnesses.clashes.empty()) << step_text(step, Language::English);
  }
  EXPECT_EQ(step.rule == RuleId::Trial, witnesses.dead_end.has_value());
  if (witnesses.dead_end) {
    EXPECT_LT(witnesses.dead_end->index, witnesses.dead_end->kind == DeadEnd::Kind::NoPairLeft
                                             ? static_cast<int>(puzzle.guesses.size())
                                             : length);
  }
  for (const auto* entries : {&step.then, &step.supposing}) {
    for (const Step& entry : *entries) {
      expect_witnesses_real(entry, puzzle);
    }
  }
}

// The step's removals and its "then"'s, done as a checker does them; none is true of the answer.
void replay_step(Replay& replay, const Step& step, const Puzzle& puzzle) {
  for (const Candidate& candidate : step.removes) {
    if (const auto* pair = std::get_if<PairCandidate>(&candidate)) {
      ASSERT_NE(pair->places, match_mask(puzzle.code, puzzle.guesses[pair->guess]))
          << step_text(step, Language::English);
      erase_item(replay.cases[pair->guess], pair->places);
    } else {
      const auto& digit = std::get<DigitCandidate>(candidate);
      ASSERT_NE(digit.digit, puzzle.code[digit.position]) << step_text(step, Language::English);
      erase_item(replay.digits[digit.position], digit.digit);
    }
  }
  for (const Step& entry : step.then) {
    replay_step(replay, entry, puzzle);
  }
}

void expect_replay_ends_at_answer(const Puzzle& puzzle) {
  const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
  ASSERT_TRUE(path.has_value());
  Replay replay = fresh_replay(puzzle);
  const std::vector<KnownState> states = states_after_steps(puzzle.guesses, *path);
  ASSERT_EQ(states.size(), path->steps.size());
  for (std::size_t index = 0; index < path->steps.size(); ++index) {
    const Step& step = path->steps[index];
    EXPECT_TRUE(step.rule == RuleId::Trial || step.supposing.empty());
    replay_step(replay, step, puzzle);
    if (testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "step " << index + 1 << " of " << digits_to_string(puzzle.code);
      return;
    }
    expect_witnesses_real(step, puzzle);
    // The state the grid and "state" show is the replay's.
    for (int position = 0; position < static_cast<int>(puzzle.code.size()); ++position) {
      DigitSet digits = 0;
      for (const Digit digit : replay.digits[position]) {
        digits = static_cast<DigitSet>(digits | digit_bit(digit));
      }
      EXPECT_EQ(states[index].digits[position], digits);
    }
    for (std::size_t guess = 0; guess < puzzle.guesses.size(); ++guess) {
      std::vector<MatchMask> cases = states[index].cases[guess];
      std::vector<MatchMask> replayed = replay.cases[guess];
      std::sort(cases.begin(), cases.end());
      std::sort(replayed.begin(), replayed.end());
      EXPECT_EQ(cases, replayed);
    }
  }
  for (std::size_t guess = 0; guess < puzzle.guesses.size(); ++guess) {
    EXPECT_EQ(replay.cases[guess],
              std::vector<MatchMask>{match_mask(puzzle.code, puzzle.guesses[guess])});
  }
  for (int position = 0; position < static_cast<int>(puzzle.code.size()); ++position) {
    EXPECT_EQ(replay.digits[position], std::vector<Digit>{puzzle.code[position]});
  }
}

// Every length with its fewest people, its default and one more: many puzzles of four to seven
// digits, fewer above, as a ten-digit path takes most of a second.
TEST(Replay, EveryStepAndItsThenLeaveTheAnswerAtEverySize) {
  const std::array<int, MAX_CODE_LENGTH + 1> puzzles_of{0, 0, 0, 0, 600, 600, 600, 600, 40, 8, 3};
  RandomEngine engine = seeded_engine(27);
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const std::set<int> people_counts{fewest_people(length), default_people(length),
                                      default_people(length) + 1};
    for (const int people : people_counts) {
      SCOPED_TRACE(std::to_string(length) + " digits, " + std::to_string(people) + " people");
      for (int round = 0; round < puzzles_of[static_cast<std::size_t>(length)]; ++round) {
        expect_replay_ends_at_answer(generate_random_puzzle(engine, Size{length, people}));
      }
    }
  }
}

// The puzzle whose trial (step 14) supposes place 1 is 1: the answer has 6 there.
TEST(Replay, TrialOfTenDigitsKeepsItsChainApart) {
  RandomEngine engine = seeded_engine(12);
  const Puzzle puzzle = generate_random_puzzle(engine, Size{10, 7});
  const std::optional<ReasoningPath> path = reason_out(puzzle.guesses);
  ASSERT_TRUE(path.has_value());
  ASSERT_GE(path->steps.size(), 14U);
  const Step& trial = path->steps[13];
  ASSERT_EQ(trial.rule, RuleId::Trial);
  EXPECT_TRUE(trial.then.empty());
  EXPECT_FALSE(trial.supposing.empty());
  EXPECT_GT(effort_of(trial), static_cast<int>(trial.supposing.size()));
  expect_replay_ends_at_answer(puzzle);
}

}  // namespace
}  // namespace safe_puzzle
