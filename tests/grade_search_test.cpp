// Grades by the effort of the whole way, and puzzles built toward a grade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/graded.hpp"
#include "generate/guess_change.hpp"
#include "generate/puzzles.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/grade.hpp"
#include "support/oracle.hpp"

namespace safe_puzzle {
namespace {

using testing::brute_force_solve;
using testing::code_of;
using testing::for_each_code;

struct BoundaryCase {
  std::string code;
  std::vector<std::string> guesses;
  int effort;
  Difficulty difficulty;
};

// Puzzles on both sides of every bound at two sizes, found among built puzzles: a change of
// the bounds or of how effort is counted moves one of them to another grade.
TEST(GradeBounds, PuzzlesOnBothSidesOfEveryBound) {
  const std::vector<BoundaryCase> cases{
      {"6873901", {"1827930", "5372891", "6293015", "2574309"}, 50, Difficulty::Easy},
      {"6825731", {"8065237", "6023174", "6478091", "0896723"}, 51, Difficulty::Medium},
      {"5721463", {"5982761", "7923480", "3791608", "7624593"}, 150, Difficulty::Medium},
      {"7908351", {"2568471", "6952387", "8207956", "7816342"}, 151, Difficulty::Hard},
      {"4768021", {"3759064", "4583261", "1364927", "9748136"}, 400, Difficulty::Hard},
      {"5208146", {"6407138", "7248960", "5489376", "2609541"}, 401, Difficulty::Expert},
      {"72806413",
       {"56108273", "62351408", "97832510", "75209846", "42716985"},
       50,
       Difficulty::Easy},
      {"51738924",
       {"81437205", "58720431", "24756913", "58109374", "45098627"},
       51,
       Difficulty::Medium},
      {"17603284",
       {"12809435", "07963148", "46905382", "95087264", "39652804"},
       150,
       Difficulty::Medium},
      {"38405197",
       {"34056792", "16490387", "36148207", "48375910", "67802149"},
       151,
       Difficulty::Hard},
      {"85271693",
       {"05329674", "19725643", "53176498", "78201469", "80234967"},
       400,
       Difficulty::Hard},
      {"03746891",
       {"60784251", "13276409", "71342590", "04692817", "23106784"},
       403,
       Difficulty::Expert},
  };
  for (const BoundaryCase& boundary : cases) {
    std::vector<Guess> guesses;
    for (const std::string& guess : boundary.guesses) {
      guesses.push_back(code_of(guess));
    }
    const ReasoningMeasure measure = measure_reasoning(guesses);
    EXPECT_EQ(effort_of(measure), boundary.effort) << boundary.code;
    EXPECT_EQ(difficulty_of(measure), boundary.difficulty) << boundary.code;
    EXPECT_EQ(reason_out(guesses)->answer, code_of(boundary.code));
  }
}

// Measuring up to a bound stops past it with what is left, and agrees with the whole measure
// below it.
TEST(GradeBounds, MeasuringStopsPastItsBound) {
  RandomEngine engine = seeded_engine(31);
  for (int draw = 0; draw < 200; ++draw) {
    const Puzzle puzzle = generate_random_puzzle(engine, Size{8, 5});
    const ReasoningMeasure whole = measure_reasoning(puzzle.guesses);
    const ReasoningMeasure bounded = measure_reasoning(puzzle.guesses, 100);
    EXPECT_FALSE(whole.stopped);
    if (effort_of(whole) <= 100) {
      EXPECT_EQ(bounded, whole);
    } else {
      EXPECT_TRUE(bounded.stopped);
      EXPECT_GT(effort_of(bounded), 100);
      EXPECT_GT(bounded.left, 0);
    }
  }
}

// Every four-digit puzzle is easy: every pair of different guesses that leaves 0123 its only
// answer, graded. Renaming the digits changes no step of the reasoning, so 0123 stands for
// every code; hence four digits offer easy alone.
TEST(GradeBounds, EveryFourDigitPuzzleIsEasy) {
  const Code code = code_of("0123");
  std::vector<Guess> guesses;
  for_each_code(4, [&](const Code& guess) {
    if (guess_fits_code(code, guess)) {
      guesses.push_back(guess);
    }
  });
  ASSERT_GT(guesses.size(), 100U);
  int puzzles = 0;
  int most_effort = 0;
  for (std::size_t first = 0; first < guesses.size(); ++first) {
    for (std::size_t second = first + 1; second < guesses.size(); ++second) {
      const std::vector<Guess> pair{guesses[first], guesses[second]};
      if (brute_force_solve(pair).size() != 1) {
        continue;
      }
      ++puzzles;
      most_effort = std::max(most_effort, effort_of(measure_reasoning(pair)));
    }
  }
  EXPECT_GT(puzzles, 500);
  EXPECT_LE(most_effort, GRADES.front().most_effort);
  for (const Grade& grade : GRADES) {
    EXPECT_EQ(grade_offered(4, grade.difficulty), grade.difficulty == Difficulty::Easy);
  }
}

// A change keeps the guess a guess for the code: distinct digits, two right places that are not
// neighbours.
TEST(GuessChange, KeepsAGuessForTheCode) {
  RandomEngine engine = seeded_engine(8);
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const Puzzle puzzle = generate_random_puzzle(engine, Size{length, default_people(length)});
    int changed = 0;
    for (int draw = 0; draw < 300; ++draw) {
      const std::optional<Guess> guess = changed_guess(puzzle.code, puzzle.guesses[0], engine);
      if (!guess) {
        continue;
      }
      ++changed;
      EXPECT_TRUE(is_code(*guess));
      EXPECT_TRUE(guess_fits_code(puzzle.code, *guess));
    }
    EXPECT_GT(changed, 100) << length;
  }
}

bool guesses_differ(const Puzzle& puzzle) {
  for (std::size_t index = 0; index < puzzle.guesses.size(); ++index) {
    for (std::size_t other = index + 1; other < puzzle.guesses.size(); ++other) {
      if (puzzle.guesses[index] == puzzle.guesses[other]) {
        return false;
      }
    }
  }
  return true;
}

// A changed puzzle never repeats a guess, even where random puzzles often do (five digits and
// four or five people draw each guess from about 200).
TEST(GradeSearch, AChangedPuzzleRepeatsNoGuess) {
  int changed = 0;
  for (const Size size : {Size{5, 4}, Size{5, 5}}) {
    for (std::uint64_t seed = 0; seed < 150; ++seed) {
      const std::optional<GradedPuzzle> built =
          random_puzzle_of_seed(seed, size, Difficulty::Medium);
      if (built && built->puzzle != random_puzzle_of_seed(seed, size, std::nullopt)->puzzle) {
        ++changed;
        EXPECT_TRUE(guesses_differ(built->puzzle)) << seed;
      }
    }
  }
  EXPECT_GT(changed, 50);
}

// A puzzle walked to one answer has it (the oracle), with different guesses that fit its code,
// the same from the same seed.
TEST(GradeSearch, PuzzlesWalkedToOneAnswerHaveIt) {
  for (const auto& [size, puzzles] : {std::pair{Size{10, 6}, 3}, std::pair{Size{6, 3}, 20}}) {
    RandomEngine engine = seeded_engine(77);
    RandomEngine twin = seeded_engine(77);
    for (int count = 0; count < puzzles; ++count) {
      const Puzzle puzzle = walk_to_unique_puzzle(engine, size);
      EXPECT_EQ(puzzle.size(), size);
      EXPECT_EQ(brute_force_solve(puzzle.guesses), std::vector<Code>{puzzle.code});
      for (const Guess& guess : puzzle.guesses) {
        EXPECT_TRUE(guess_fits_code(puzzle.code, guess));
      }
      EXPECT_TRUE(guesses_differ(puzzle));
      EXPECT_EQ(walk_to_unique_puzzle(twin, size), puzzle);
    }
  }
}

// Every grade a size offers is built on asking, at its usual people and its fewest: the code
// its only answer (the oracle), the grade what the reasoning says, the same puzzle for the same
// seed; and a seed's random puzzle comes back as it is when it has the grade asked for (but
// where unique draws are rare, which start from a puzzle walked to one answer).
TEST(GradeSearch, BuildsEveryOfferedGradeAtEverySize) {
  for (int digits = MIN_CODE_LENGTH; digits <= MAX_CODE_LENGTH; ++digits) {
    for (const int people : {default_people(digits), fewest_people(digits)}) {
      const Size size{digits, people};
      for (const Grade& grade : GRADES) {
        if (!grade_offered(digits, grade.difficulty)) {
          continue;
        }
        const std::uint64_t seed = 900 + static_cast<std::uint64_t>(digits);
        const std::optional<GradedPuzzle> built =
            random_puzzle_of_seed(seed, size, grade.difficulty);
        ASSERT_TRUE(built) << digits << "/" << people << " " << grade.name;
        EXPECT_EQ(built->puzzle.size(), size);
        EXPECT_EQ(brute_force_solve(built->puzzle.guesses), std::vector<Code>{built->puzzle.code});
        EXPECT_EQ(reason_out(built->puzzle.guesses)->difficulty, grade.difficulty);
        if (digits < MAX_CODE_LENGTH) {
          EXPECT_EQ(random_puzzle_of_seed(seed, size, grade.difficulty), built);
        }
        const GradedPuzzle random = *random_puzzle_of_seed(seed, size, std::nullopt);
        if (random.difficulty == grade.difficulty && !unique_draws_are_rare(size)) {
          EXPECT_EQ(built->puzzle, random.puzzle);
        }
      }
    }
  }
}

}  // namespace
}  // namespace safe_puzzle
