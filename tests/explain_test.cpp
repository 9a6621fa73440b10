// The explanations of a set of guesses, against the brute-force oracle.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <numeric>
#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/explain.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"

namespace safe_puzzle {
namespace {

using testing::code_of;
using testing::mask_of;

TEST(JudgeGuess, EachWayOfFittingOrNot) {
  struct Case {
    const char* code;
    const char* guess;
    MatchMask matches;
    FitVerdict verdict;
  };
  const Case cases[] = {
      {"0123456", "0789316", mask_of({0, 6}), FitVerdict::Fits},       // the two ends
      {"0123456", "1234560", mask_of({}), FitVerdict::TooFewMatches},  // digits elsewhere
      {"0123456", "6543210", mask_of({3}), FitVerdict::TooFewMatches},
      {"0123456", "7893981", mask_of({3}), FitVerdict::TooFewMatches},         // repeated digits
      {"0123456", "0729481", mask_of({0, 2, 4}), FitVerdict::TooManyMatches},  // all apart
      {"0123456", "7829451", mask_of({2, 4, 5}), FitVerdict::TooManyMatches},
      {"0123456", "0123456", mask_of({0, 1, 2, 3, 4, 5, 6}), FitVerdict::TooManyMatches},
      {"0123456", "7823981", mask_of({2, 3}), FitVerdict::NeighbouringMatches},
      {"0123456", "9876556", mask_of({5, 6}), FitVerdict::NeighbouringMatches},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judge_guess(code_of(c.code), code_of(c.guess)), (GuessFit{c.matches, c.verdict}))
        << c.code << " vs " << c.guess;
  }
  EXPECT_EQ(positions_of(mask_of({0, 3, 6})), (std::vector<int>{0, 3, 6}));
}

// Checks a reported conflict the slow way: it has no common code, no smaller group lacks one,
// and every group of its size that comes before it in lexicographic order has one.
void expect_first_smallest_conflict(std::span<const Guess> guesses,
                                    const std::vector<std::size_t>& conflict) {
  ASSERT_FALSE(conflict.empty());
  ASSERT_TRUE(std::is_sorted(conflict.begin(), conflict.end()));
  ASSERT_LT(conflict.back(), guesses.size());
  const testing::CommonCodes common(guesses);
  EXPECT_FALSE(common.have_common_code(conflict));
  for (std::size_t group = 0; group < common.covered.size(); ++group) {
    if (static_cast<std::size_t>(std::popcount(group)) < conflict.size()) {
      ASSERT_TRUE(common.covered[group]) << "a smaller group has no common code: " << group;
    }
  }
  std::vector<std::size_t> earlier(conflict.size());
  std::iota(earlier.begin(), earlier.end(), std::size_t{0});
  while (earlier < conflict) {
    ASSERT_TRUE(common.have_common_code(earlier)) << "an earlier group has no common code";
    // On to the next group of the same size in lexicographic order.
    std::size_t slot = earlier.size();
    while (earlier[slot - 1] == guesses.size() - earlier.size() + slot - 1) {
      --slot;
    }
    ++earlier[slot - 1];
    for (; slot < earlier.size(); ++slot) {
      earlier[slot] = earlier[slot - 1] + 1;
    }
  }
}

// Checks each kind of explanation against the codes the oracle finds.
void expect_explained(std::span<const Guess> guesses, const Explanation& explanation) {
  const std::vector<Code> fitting = testing::brute_force_all(guesses);
  if (fitting.size() == 1) {
    const auto* one = std::get_if<OneAnswer>(&explanation);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->code, fitting.front());
    ASSERT_EQ(one->matches.size(), guesses.size());
    for (std::size_t index = 0; index < guesses.size(); ++index) {
      // Two places apart where guess and answer agree: all there are, as the answer fits.
      const MatchMask marked = one->matches[index];
      EXPECT_TRUE(mask_fits(marked));
      for (const int position : positions_of(marked)) {
        EXPECT_EQ(guesses[index][position], fitting.front()[position]);
      }
    }
  } else if (fitting.empty()) {
    const auto* none = std::get_if<NoAnswer>(&explanation);
    ASSERT_NE(none, nullptr);
    expect_first_smallest_conflict(guesses, none->conflict);
  } else {
    const auto* several = std::get_if<SeveralAnswers>(&explanation);
    ASSERT_NE(several, nullptr);
    EXPECT_EQ(several->count, fitting.size());
    EXPECT_EQ(several->smallest[0], fitting[0]);
    EXPECT_EQ(several->smallest[1], fitting[1]);
  }
}

// Sets of every outcome: unique puzzles, guesses drawn for one code, unrelated guesses (mostly
// without a common code), fewer guesses, repeated digits and repeated guesses.
TEST(ExplainGuesses, AgreesWithTheOracleOnRandomSets) {
  RandomEngine engine = seeded_engine(6174);
  std::vector<std::vector<Guess>> sets;
  for (int round = 0; round < 15; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    sets.emplace_back(puzzle.guesses.begin(), puzzle.guesses.end());
  }
  for (int round = 0; round < 40; ++round) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses(static_cast<std::size_t>(3 + round % 5));
    for (Guess& guess : guesses) {
      guess = generate_guess(code, engine);
    }
    sets.push_back(guesses);
  }
  for (int round = 0; round < 84; ++round) {
    std::vector<Guess> guesses(static_cast<std::size_t>(4 + round % 7));
    for (Guess& guess : guesses) {
      guess =
          round % 6 == 5 ? testing::any_digits(engine) : random_code(engine, CLASSIC_SIZE.digits);
    }
    if (round % 3 == 0) {  // a copy of an earlier guess
      guesses[guesses.size() - 1 - draw_below(engine, 2)] = guesses[draw_below(engine, 3)];
    }
    sets.push_back(guesses);
  }
  for (int round = 0; round < 60; ++round) {  // few different digits: small conflicts
    std::vector<Guess> guesses(static_cast<std::size_t>(3 + round % 3), Guess(CLASSIC_SIZE.digits));
    for (Guess& guess : guesses) {
      for (Digit& digit : guess) {
        digit = static_cast<Digit>(draw_below(engine, 4 + static_cast<std::uint32_t>(round % 5)));
      }
    }
    sets.push_back(guesses);
  }
  for (int round = 0; round < 20; ++round) {
    std::vector<Guess> guesses(static_cast<std::size_t>(1 + round % 3));
    for (Guess& guess : guesses) {
      guess = random_code(engine, CLASSIC_SIZE.digits);
    }
    sets.push_back(guesses);
  }
  std::array<int, 3> outcomes{};  // one, none, several
  std::vector<int> conflict_sizes(12);
  for (const std::vector<Guess>& guesses : sets) {
    const Explanation explanation = explain_guesses(guesses);
    ASSERT_NO_FATAL_FAILURE(expect_explained(guesses, explanation));
    outcomes[explanation.index()] += 1;
    if (const auto* none = std::get_if<NoAnswer>(&explanation)) {
      conflict_sizes[none->conflict.size()] += 1;
    }
  }
  EXPECT_GE(outcomes[0], 15);  // every outcome really comes up
  EXPECT_GT(outcomes[1], 60);
  EXPECT_GT(outcomes[2], 40);
  int sizes_seen = 0;
  for (const int count : conflict_sizes) {
    sizes_seen += count > 0 ? 1 : 0;
  }
  EXPECT_GE(sizes_seen, 3);  // conflicts of several sizes (three to five)
}

TEST(SmallestConflict, EdgeCases) {
  const Guess a = code_of("1506789");
  const Guess b = code_of("6384017");
  const Guess c = code_of("4325798");
  const Guess d = code_of("3780465");
  const Guess none_alone = code_of("1111111");  // a code holds 1 once: never two matches
  // Few different digits: two of them already rule each other out.
  const Guess e = code_of("0103204");
  const Guess f = code_of("1431133");
  const Guess g = code_of("4313411");
  const std::vector<std::vector<Guess>> cases = {
      {a},                       // one guess has codes
      {a, b, c, d},              // none fits, though each guess alone has codes
      {none_alone},              // a group of one
      {a, b, none_alone, c, d},  // ... found before any larger group
      {d, a, b, a, c, d},        // copies do not change the group
      {a, a, a, a},              // the same guess four times has codes
      {e, f, g},                 // a group of two, not the first two
      {g, f, a, b, c, d},        // ... smaller than the group of four before it
  };
  for (const std::vector<Guess>& guesses : cases) {
    const std::vector<Code> fitting = testing::brute_force_all(guesses);
    const std::optional<std::vector<std::size_t>> conflict = smallest_conflict(guesses);
    ASSERT_EQ(conflict.has_value(), fitting.empty());
    if (conflict) {
      expect_first_smallest_conflict(guesses, *conflict);
    }
  }
  EXPECT_EQ(smallest_conflict(std::vector<Guess>{a, b, none_alone, c, d}),
            (std::vector<std::size_t>{2}));
  EXPECT_EQ(smallest_conflict(std::vector<Guess>{e, f, g}), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(smallest_conflict(std::vector<Guess>{d, a, b, a, c, d}),
            (std::vector<std::size_t>{0, 1, 2, 4}));
}

// Past the eight guesses the search takes at once, the rest are checked on each code found.
TEST(SmallestConflict, ManyGuessesAndOneThatBreaksThem) {
  RandomEngine engine = seeded_engine(2718);
  for (int round = 0; round < 4; ++round) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses(14);
    for (Guess& guess : guesses) {
      guess = generate_guess(code, engine);
    }
    Guess breaker = random_code(engine, CLASSIC_SIZE.digits);
    while (guess_fits_code(code, breaker)) {
      breaker = random_code(engine, CLASSIC_SIZE.digits);
    }
    guesses.insert(guesses.begin() + 3 + round * 3, breaker);
    const std::optional<std::vector<std::size_t>> conflict = smallest_conflict(guesses);
    if (!testing::brute_force_solve(guesses).empty()) {
      EXPECT_FALSE(conflict.has_value());
      continue;
    }
    ASSERT_TRUE(conflict.has_value());
    expect_first_smallest_conflict(guesses, *conflict);
  }
}

TEST(CountFittingCodes, EqualsTheOracle) {
  RandomEngine engine = seeded_engine(1729);
  for (int round = 0; round < 60; ++round) {
    std::vector<Guess> guesses(static_cast<std::size_t>(1 + round % 4));
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    for (Guess& guess : guesses) {
      guess = round % 3 == 0 ? testing::any_digits(engine) : generate_guess(code, engine);
    }
    ASSERT_EQ(count_fitting_codes(guesses), testing::brute_force_all(guesses).size()) << round;
  }
  const std::vector<Guess> more_than_searched(10, code_of("0123456"));
  EXPECT_EQ(count_fitting_codes(more_than_searched),
            testing::brute_force_all(more_than_searched).size());
}

// The verdicts at the shortest and the longest code, the last place included.
TEST(JudgeGuess, EveryVerdictAtFourAndTenDigits) {
  struct Case {
    const char* code;
    const char* guess;
    MatchMask matches;
    FitVerdict verdict;
  };
  const Case cases[] = {
      {"0123", "0426", mask_of({0, 2}), FitVerdict::Fits},
      {"0123", "0523", mask_of({0, 2, 3}), FitVerdict::TooManyMatches},
      {"0123", "5103", mask_of({1, 3}), FitVerdict::Fits},
      {"0123", "5123", mask_of({1, 2, 3}), FitVerdict::TooManyMatches},
      {"0123", "4127", mask_of({1, 2}), FitVerdict::NeighbouringMatches},
      {"0123", "3210", mask_of({}), FitVerdict::TooFewMatches},
      {"0123456789", "0214365879", mask_of({0, 9}), FitVerdict::Fits},
      {"0123456789", "1032547689", mask_of({8, 9}), FitVerdict::NeighbouringMatches},
      {"0123456789", "1023456798", mask_of({2, 3, 4, 5, 6, 7}), FitVerdict::TooManyMatches},
      {"0123456789", "9876543210", mask_of({}), FitVerdict::TooFewMatches},
      {"0123456789", "1111111119", mask_of({1, 9}), FitVerdict::Fits},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judge_guess(code_of(c.code), code_of(c.guess)), (GuessFit{c.matches, c.verdict}))
        << c.code << " vs " << c.guess;
  }
}

// Every length, each with sets of all three outcomes: unique puzzles of the default people,
// guesses drawn for one code (past the eight the search takes at once too), unrelated guesses
// with repeated digits and copies, and few guesses. Fewer sets at nine and ten digits, whose
// oracle walks 3,628,800 codes for each set without an answer.
TEST(ExplainGuesses, AgreesWithTheOracleAtEveryLength) {
  RandomEngine engine = seeded_engine(1618);
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    SCOPED_TRACE(std::to_string(length) + " digits");
    const int scale = length <= 8 ? 3 : 1;
    std::vector<std::vector<Guess>> sets;
    for (int round = 0; round < 2 * scale; ++round) {
      const Puzzle puzzle = generate_random_puzzle(engine, Size{length, default_people(length)});
      sets.emplace_back(puzzle.guesses.begin(), puzzle.guesses.end());
    }
    for (int round = 0; round < 6 * scale; ++round) {
      const Code code = random_code(engine, length);
      std::vector<Guess> guesses(static_cast<std::size_t>(2 + round % 9), Guess(length));
      generate_guesses(code, engine, guesses);
      sets.push_back(guesses);
    }
    for (int round = 0; round < 6 * scale; ++round) {
      // Ten digits leave many codes to a few unrelated guesses: more of them for none to fit.
      std::vector<Guess> guesses(static_cast<std::size_t>(3 + round % 7 + (length >= 9 ? 5 : 0)));
      for (Guess& guess : guesses) {
        guess = round % 4 == 3 ? testing::any_digits(engine, length) : random_code(engine, length);
      }
      if (round % 3 == 0) {  // a copy of an earlier guess
        guesses[guesses.size() - 1 - draw_below(engine, 2)] = guesses[draw_below(engine, 2)];
      }
      sets.push_back(guesses);
    }
    for (int round = 0; round < 2 * scale; ++round) {
      sets.emplace_back(
          std::vector<Guess>{random_code(engine, length), random_code(engine, length)});
    }
    std::array<int, 3> outcomes{};  // one, none, several
    for (const std::vector<Guess>& guesses : sets) {
      const Explanation explanation = explain_guesses(guesses);
      ASSERT_NO_FATAL_FAILURE(expect_explained(guesses, explanation));
      outcomes[explanation.index()] += 1;
    }
    for (const int count : outcomes) {
      EXPECT_GT(count, 0) << outcomes[0] << " " << outcomes[1] << " " << outcomes[2];
    }
  }
}

}  // namespace
}  // namespace safe_puzzle
