#include "reasoning/grade.hpp"

#include <array>

#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"

namespace safe_puzzle {

namespace {

struct DifficultyNames {
  Difficulty difficulty;
  std::string_view name;
  std::string_view label;
};

constexpr std::array<DifficultyNames, 4> DIFFICULTIES{{
    {Difficulty::Easy, "easy", "易"},
    {Difficulty::Medium, "medium", "中"},
    {Difficulty::Hard, "hard", "難"},
    {Difficulty::Expert, "expert", "極難"},
}};

const DifficultyNames& names_of(Difficulty difficulty) noexcept {
  for (const DifficultyNames& names : DIFFICULTIES) {
    if (names.difficulty == difficulty) {
      return names;
    }
  }
  return DIFFICULTIES.back();
}

}  // namespace

std::string_view difficulty_name(Difficulty difficulty) noexcept {
  return names_of(difficulty).name;
}

std::string_view difficulty_label(Difficulty difficulty) noexcept {
  return names_of(difficulty).label;
}

std::optional<Difficulty> parse_difficulty(std::string_view name) noexcept {
  for (const DifficultyNames& names : DIFFICULTIES) {
    if (names.name == name) {
      return names.difficulty;
    }
  }
  return std::nullopt;
}

ReasoningMeasure measure_reasoning(std::span<const Guess> guesses) {
  Knowledge knowledge = initial_knowledge(guesses);
  ReasoningMeasure measure;
  for (;;) {
    if (settle(knowledge, TWO_GUESSES, Counting::LeftOut) || is_solved(knowledge)) {
      // A contradiction only comes from guesses without an answer: the rules are sound.
      measure.needs_trial = !is_solved(knowledge);
      return measure;
    }
    std::vector<Step> round = three_guess_steps(knowledge);
    if (round.empty()) {
      measure.needs_trial = true;
      return measure;
    }
    for (Step& step : round) {
      apply_step(knowledge, step);
    }
    ++measure.three_guess_rounds;
  }
}

Difficulty difficulty_of(const ReasoningMeasure& measure) noexcept {
  if (measure.needs_trial || measure.three_guess_rounds > HARD_MOST_ROUNDS) {
    return Difficulty::Expert;
  }
  if (measure.three_guess_rounds > MEDIUM_MOST_ROUNDS) {
    return Difficulty::Hard;
  }
  return measure.three_guess_rounds > EASY_MOST_ROUNDS ? Difficulty::Medium : Difficulty::Easy;
}

}  // namespace safe_puzzle
