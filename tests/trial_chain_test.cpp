// A trial shows only the steps its contradiction rests on: on random puzzles of eight to ten
// digits, every trial of the path keeps some of the steps the rules followed, in their order,
// and those alone, applied from the supposition, still hold step by step (each kept step's
// rule, run on its own from where the step stands, rules out what the step does) and reaches
// the same dead end.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/deductions.hpp"
#include "reasoning/knowledge.hpp"
#include "reasoning/reasoning.hpp"
#include "reasoning/rule_table.hpp"
#include "reasoning/trial_chain.hpp"

namespace safe_puzzle {
namespace {

bool same_step(const Step& left, const Step& right) {
  return left.rule == right.rule && left.removes == right.removes &&
         left.premises == right.premises && left.cells == right.cells;
}

// The trial as the rules find it, its whole chain: of the least depth that supposes `assumed`.
std::optional<Step> whole_trial(const Knowledge& before, const Candidate& assumed) {
  const int deepest = static_cast<int>(before.guesses.size()) + before.length + 1;
  for (int depth = 1; depth <= deepest; ++depth) {
    std::optional<Step> trial = find_trial(before, depth);
    if (trial && trial->assumption == assumed) {
      return trial;
    }
  }
  return std::nullopt;
}

// Whether `kept` is `whole` with some steps left out.
bool is_kept_from(const std::vector<Step>& kept, const std::vector<Step>& whole) {
  std::size_t next = 0;
  for (const Step& step : whole) {
    next += next < kept.size() && same_step(kept[next], step) ? 1 : 0;
  }
  return next == kept.size();
}

// Whether the step's rule alone, applied again and again from `state`, rules out all the
// step rules out.
bool rule_alone_removes(Knowledge state, const Step& step) {
  std::vector<Candidate> removed;
  for (int round = 0; round < 1000; ++round) {
    std::optional<Step> found = rule_row(step.rule).find(state);
    if (!found) {
      break;
    }
    removed.insert(removed.end(), found->removes.begin(), found->removes.end());
    apply_step(state, *found);
  }
  return std::all_of(step.removes.begin(), step.removes.end(), [&removed](const Candidate& c) {
    return std::find(removed.begin(), removed.end(), c) != removed.end();
  });
}

// The kept chain checked without trial_chain.cpp's own checks: no dead end before its last step,
// each step's removals still open and what its rule finds there, and the dead end at the end.
void expect_chain_holds(const Knowledge& before, const Step& trial, const std::string& where) {
  Knowledge state = before;
  suppose(state, *trial.assumption);
  for (const Step& step : trial.supposing) {
    ASSERT_FALSE(find_dead_end(state).has_value()) << where;
    for (const Candidate& candidate : step.removes) {
      EXPECT_TRUE(is_possible(state, candidate)) << where;
    }
    // A split's ways and a nested trial's chain are followed again by step_holds.
    if (step.rule == RuleId::Split || step.rule == RuleId::Trial) {
      EXPECT_TRUE(step_holds(state, step)) << where << rule_ascii_id(step);
    } else {
      EXPECT_TRUE(rule_alone_removes(state, step)) << where << rule_ascii_id(step);
    }
    for (const Candidate& candidate : step.removes) {
      rule_out(state, candidate);
    }
  }
  EXPECT_EQ(find_dead_end(state), trial.dead_end) << where;
}

int lines_of(const Step& trial) {
  const std::string text = then_text(trial, Language::English);
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct Lines {
  std::vector<int> whole;
  std::vector<int> kept;
};

// Every trial of the paths of `count` random puzzles of the size.
void check_trials(Size size, std::uint64_t seed, int count, Lines& lines) {
  RandomEngine engine = seeded_engine(seed);
  for (int round = 0; round < count; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, size);
    std::string where;
    for (const Guess& guess : puzzle.guesses) {
      where += digits_to_string(guess) + " ";
    }
    Knowledge knowledge = initial_knowledge(puzzle.guesses);
    for (;;) {
      const Knowledge before = knowledge;
      const std::optional<Step> step = take_path_step(knowledge);
      if (!step) {
        break;
      }
      if (step->rule != RuleId::Trial) {
        continue;
      }
      const std::optional<Step> whole = whole_trial(before, *step->assumption);
      ASSERT_TRUE(whole.has_value()) << where;
      // The cut never falls back to the whole chain, and it is what the path shows.
      const std::optional<std::vector<Step>> cut = cut_chain(before, *whole);
      ASSERT_TRUE(cut.has_value()) << where;
      EXPECT_EQ(cut->size(), step->supposing.size()) << where;
      EXPECT_TRUE(is_kept_from(step->supposing, whole->supposing)) << where;
      EXPECT_TRUE(step_holds(before, *step)) << where;
      expect_chain_holds(before, *step, where);
      lines.whole.push_back(lines_of(*whole));
      lines.kept.push_back(lines_of(*step));
    }
  }
}

std::string median_and_most(std::vector<int> counts) {
  if (counts.empty()) {
    return "-";
  }
  std::sort(counts.begin(), counts.end());
  return std::to_string(counts[counts.size() / 2]) + " / " + std::to_string(counts.back());
}

TEST(TrialChain, KeepsWhatTheDeadEndRestsOn) {
  struct Run {
    Size size;
    int puzzles;
  };
  std::cout << "size  trials  shorter  lines per trial before (median / most)  after\n";
  for (const Run& run : {Run{{8, 5}, 300}, Run{{9, 6}, 80}, Run{{10, 7}, 30}}) {
    SCOPED_TRACE(std::to_string(run.size.digits) + " digits");
    Lines lines;
    check_trials(run.size, 41 + static_cast<std::uint64_t>(run.size.digits), run.puzzles, lines);
    EXPECT_FALSE(lines.whole.empty());
    for (std::size_t index = 0; index < lines.whole.size(); ++index) {
      EXPECT_LE(lines.kept[index], lines.whole[index]);
    }
    // Most chains hold steps their dead end does without.
    std::size_t shorter = 0;
    for (std::size_t index = 0; index < lines.whole.size(); ++index) {
      shorter += lines.kept[index] < lines.whole[index] ? 1 : 0;
    }
    EXPECT_GT(shorter * 2, lines.whole.size());
    std::cout << run.size.digits << "/" << run.size.people << "  " << lines.whole.size() << "  "
              << shorter << "  " << median_and_most(lines.whole) << "  "
              << median_and_most(lines.kept) << "\n";
  }
}

}  // namespace
}  // namespace safe_puzzle
