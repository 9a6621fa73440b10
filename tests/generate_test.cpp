// The random source, the guess generator and the two puzzle builders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "generate/detail/different_guesses.hpp"
#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/pairs.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"

namespace safe_puzzle {
namespace {

using testing::brute_force_solve;
using testing::code_of;

// Pearson's statistic of observed counts against expected probabilities.
double chi_square(const std::vector<double>& observed, const std::vector<double>& probabilities,
                  double total) {
  double statistic = 0;
  for (std::size_t index = 0; index < observed.size(); ++index) {
    const double expected = probabilities[index] * total;
    statistic += (observed[index] - expected) * (observed[index] - expected) / expected;
  }
  return statistic;
}

TEST(Random, SeededEnginesAreReproducibleEverywhere) {
  // Pinned values: the same seed must give the same guesses with any compiler and library.
  RandomEngine engine = seeded_engine(1);
  const Code code = code_of("0123456");
  std::string drawn;
  for (int round = 0; round < 3; ++round) {
    drawn += digits_to_string(generate_guess(code, engine)) + " ";
  }
  EXPECT_EQ(drawn, "2473058 7920468 2081436 ");
}

TEST(Random, BoundedDrawsAreUniform) {
  RandomEngine engine = seeded_engine(3);
  constexpr int draws = 700000;
  std::vector<double> counts(7);
  for (int round = 0; round < draws; ++round) {
    counts[draw_below(engine, 7)] += 1;
  }
  // 6 degrees of freedom: 22.46 is the 0.1% point.
  EXPECT_LT(chi_square(counts, std::vector<double>(7, 1.0 / 7), draws), 22.46);
}

// Bounds where skipping the rejection is grossly biased. 32 bits: with 3 * 2^30 the plain
// multiply-shift gives residues of 0 mod 3 half of the time. 64 bits: with 3 * 2^62 a plain
// modulo gives values below 2^62 half of the time. Uniform draws give a third in both.
TEST(Random, BoundedDrawsRejectWhatWouldBias) {
  RandomEngine engine = seeded_engine(5);
  constexpr int draws = 30000;
  int narrow_hits = 0;
  int wide_hits = 0;
  for (int round = 0; round < draws; ++round) {
    narrow_hits += draw_below(engine, 3U << 30U) % 3 == 0 ? 1 : 0;
    wide_hits += draw_below_wide<std::uint64_t{3} << 62U>(engine) < (std::uint64_t{1} << 62U);
  }
  // A third is 10000, with a standard deviation of about 82; a half would be 15000.
  EXPECT_NEAR(narrow_hits, draws / 3, 500);
  EXPECT_NEAR(wide_hits, draws / 3, 500);
}

TEST(Random, CodesAreUniformOverArrangements) {
  // The digits at the two ends: 90 outcomes, all equally likely.
  RandomEngine engine = seeded_engine(4);
  constexpr int draws = 900000;
  std::vector<double> counts(100);
  for (int round = 0; round < draws; ++round) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    ASSERT_EQ(std::set<Digit>(code.begin(), code.end()).size(), 7U);
    counts[code[0] * 10 + code[6]] += 1;
  }
  std::vector<double> observed;
  for (int first = 0; first < 10; ++first) {
    for (int last = 0; last < 10; ++last) {
      if (first == last) {
        EXPECT_EQ(counts[first * 10 + last], 0);
      } else {
        observed.push_back(counts[first * 10 + last]);
      }
    }
  }
  // 89 degrees of freedom: 135.98 is the 0.1% point.
  EXPECT_LT(chi_square(observed, std::vector<double>(90, 1.0 / 90), draws), 135.98);
}

TEST(GenerateGuess, DrawingSeveralAtOnceEqualsDrawingOneAfterAnother) {
  RandomEngine together = seeded_engine(13);
  RandomEngine one_by_one = seeded_engine(13);
  const Code code = code_of("5038172");
  for (const std::size_t count : {1U, 3U, 4U, 9U}) {
    std::vector<Guess> guesses(count);
    generate_guesses(code, together, guesses);
    for (const Guess& guess : guesses) {
      ASSERT_EQ(guess, generate_guess(code, one_by_one));
    }
  }
  EXPECT_EQ(together.next(), one_by_one.next());
}

TEST(GenerateGuess, EveryGuessFitsItsCodeAndOnlyAtTwoPlaces) {
  RandomEngine engine = seeded_engine(17);
  const Code codes[] = {code_of("0123456"), code_of("9876543"), code_of("0918273")};
  for (const Code& code : codes) {
    for (int round = 0; round < 30000; ++round) {
      const Guess guess = generate_guess(code, engine);
      std::set<Digit> distinct(guess.begin(), guess.end());
      ASSERT_EQ(distinct.size(), 7U);
      ASSERT_TRUE(*distinct.begin() >= 0 && *distinct.rbegin() <= 9);
      const MatchMask mask = match_mask(code, guess);
      ASSERT_TRUE(mask_fits(mask)) << digits_to_string(guess);
    }
  }
}

// The second exact place is the first later one in shuffled order at distance two or more,
// so the fifteen pairs have the probabilities 10/140 (inner), 9/140 (one end), 8/140 (0, 6).
TEST(GenerateGuess, ExactPairsFollowTheirLaw) {
  RandomEngine engine = seeded_engine(23);
  const Code code = code_of("3915062");
  std::map<MatchMask, double> counts;
  constexpr int draws = 280000;
  for (int round = 0; round < draws; ++round) {
    counts[match_mask(code, generate_guess(code, engine))] += 1;
  }
  ASSERT_EQ(counts.size(), 15U);
  std::vector<double> observed;
  std::vector<double> probabilities;
  std::vector<double> uniform;
  for (const auto& [mask, count] : counts) {
    const bool has_first = (mask & 1U) != 0;
    const bool has_last = (mask & 0x40U) != 0;
    const int weight = has_first && has_last ? 8 : (has_first || has_last ? 9 : 10);
    observed.push_back(count);
    probabilities.push_back(weight / 140.0);
    uniform.push_back(1.0 / 15);
  }
  // 14 degrees of freedom: 36.12 is the 0.1% point. The uniform law is rejected by far.
  EXPECT_LT(chi_square(observed, probabilities, draws), 36.12);
  EXPECT_GT(chi_square(observed, uniform, draws), 200.0);
}

// Given its exact pair, each other position takes each allowed digit equally often; the first
// free position of the pair {2, 4} is position 0, whose candidates are the seven digits not taken.
TEST(GenerateGuess, FreePositionsChooseUniformlyAmongCandidates) {
  RandomEngine engine = seeded_engine(29);
  const Code code = code_of("0123456");
  std::vector<double> counts(DIGIT_COUNT);
  double total = 0;
  for (int round = 0; round < 1500000; ++round) {
    const Guess guess = generate_guess(code, engine);
    if (match_mask(code, guess) == 0x14U) {
      counts[guess[0]] += 1;
      total += 1;
    }
  }
  // Position 0 may hold neither the code's 0 nor the pair's 2 and 4.
  EXPECT_EQ(counts[0] + counts[2] + counts[4], 0);
  std::vector<double> observed;
  for (const Digit digit : {1, 3, 5, 6, 7, 8, 9}) {
    observed.push_back(counts[digit]);
  }
  EXPECT_LT(chi_square(observed, std::vector<double>(7, 1.0 / 7), total), 22.46);
}

TEST(RandomPuzzle, CodeIsTheOnlyAnswer) {
  RandomEngine engine = seeded_engine(41);
  bool leading_zero = false;
  for (int round = 0; round < 40; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    ASSERT_EQ(brute_force_solve(puzzle.guesses), std::vector<Code>{puzzle.code});
    for (const Guess& guess : puzzle.guesses) {
      ASSERT_TRUE(guess_fits_code(puzzle.code, guess));
    }
    leading_zero = leading_zero || puzzle.code[0] == 0;
  }
  EXPECT_TRUE(leading_zero);
}

TEST(PuzzleForCode, KeepsTheCodeWithFourDifferentGuessesAndAUniqueAnswer) {
  RandomEngine engine = seeded_engine(43);
  for (const char* text : {"0123456", "0987654", "9876543", "1357902", "5032719"}) {
    const Code code = code_of(text);
    const std::optional<Puzzle> puzzle =
        find_puzzle_for_code(code, CLASSIC_SIZE.people, engine, MAX_PUZZLE_ATTEMPTS);
    ASSERT_TRUE(puzzle.has_value()) << text;
    EXPECT_EQ(puzzle->code, code);
    const std::set<Guess> distinct(puzzle->guesses.begin(), puzzle->guesses.end());
    EXPECT_EQ(distinct.size(), 4U);
    EXPECT_EQ(brute_force_solve(puzzle->guesses), std::vector<Code>{code});
  }
}

TEST(PuzzleForCode, GivesUpAfterItsAttemptLimit) {
  RandomEngine engine = seeded_engine(47);
  const Code code = code_of("0123456");
  EXPECT_FALSE(find_puzzle_for_code(code, CLASSIC_SIZE.people, engine, 0).has_value());
  // A unique set comes up a few times in ten thousand: ten attempts fail with this seed.
  EXPECT_FALSE(find_puzzle_for_code(code, CLASSIC_SIZE.people, engine, 10).has_value());
}

// A source that repeats itself never gives four different guesses: the attempt ends after its
// cap of draws instead of drawing for ever.
TEST(PuzzleForCode, AnAttemptStopsDrawingAtItsCap) {
  std::array<Guess, CLASSIC_SIZE.people> guesses{};
  std::size_t draws = 0;
  const auto same_guess = [&](std::size_t) {
    if (++draws > MAX_GUESS_DRAWS) {
      throw std::runtime_error("drew past the cap");
    }
    return code_of("0123456");
  };
  EXPECT_FALSE(detail::draw_different_guesses(guesses, same_guess));
  EXPECT_EQ(draws, MAX_GUESS_DRAWS);
  int next = 0;
  const auto new_guesses = [&](std::size_t) {
    return code_of("012345" + std::to_string(7 + next++ % 3));
  };
  EXPECT_FALSE(detail::draw_different_guesses(guesses, new_guesses));  // three different only
}

// Every length but seven, whose pinned draw is checked above: the generic draw.
constexpr std::array<int, 6> GENERIC_LENGTHS{4, 5, 6, 8, 9, 10};

// The rule for a guess of `code`: as long, different digits 0 to 9, two right places apart.
void expect_follows_the_rule(const Code& code, const Guess& guess) {
  ASSERT_EQ(guess.length(), code.length());
  ASSERT_TRUE(is_code(guess)) << digits_to_string(guess);
  ASSERT_TRUE(mask_fits(match_mask(code, guess)))
      << digits_to_string(code) << " " << digits_to_string(guess);
}

// The generic draw takes the first right place uniformly, the second uniformly among the places
// not next to it, so pair {i, j} comes up with probability (1/apart(i) + 1/apart(j)) / length,
// apart(k) being the places not next to k: length - 2 at an end, length - 3 inside. Ten digits
// may run out of digits and draw again, which leaves the law as it is: the free places then
// take the free places' own code digits in every case, so a dead end is as likely for each pair.
TEST(GenerateGuess, EveryLengthFollowsTheRuleAndTheGenericLaw) {
  // The 0.1% points of chi-square for 2, 5, 9, 20, 27 and 35 degrees of freedom: pairs - 1.
  const std::map<int, double> critical{{4, 13.82}, {5, 20.52}, {6, 27.88},
                                       {8, 45.32}, {9, 55.48}, {10, 66.62}};
  RandomEngine engine = seeded_engine(53);
  for (const int length : GENERIC_LENGTHS) {
    const Code code = random_code(engine, length);
    const PairList& pairs = pairs_of_length(length);
    std::map<MatchMask, double> counts;
    const int draws = 3000 * pairs.count;
    for (int round = 0; round < draws; ++round) {
      const Guess guess = generate_guess(code, engine);
      ASSERT_NO_FATAL_FAILURE(expect_follows_the_rule(code, guess));
      counts[match_mask(code, guess)] += 1;
    }
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(pairs.count)) << length;
    const auto apart = [length](int place) {
      return place == 0 || place == length - 1 ? length - 2 : length - 3;
    };
    std::vector<double> observed;
    std::vector<double> probabilities;
    for (int index = 0; index < pairs.count; ++index) {
      const auto [first, second] = pairs.positions[index];
      observed.push_back(counts[pairs.masks[index]]);
      probabilities.push_back((1.0 / apart(first) + 1.0 / apart(second)) / length);
    }
    EXPECT_LT(chi_square(observed, probabilities, draws), critical.at(length)) << length;
  }
}

// Guesses for the same code drawn together or one by one are the same at every length.
TEST(GenerateGuess, DrawingSeveralAtOnceEqualsOneAfterAnotherAtEveryLength) {
  for (const int length : GENERIC_LENGTHS) {
    RandomEngine together = seeded_engine(59);
    RandomEngine one_by_one = seeded_engine(59);
    const Code code = random_code(together, length);
    EXPECT_EQ(random_code(one_by_one, length), code);
    std::vector<Guess> guesses(6);
    generate_guesses(code, together, guesses);
    for (const Guess& guess : guesses) {
      ASSERT_EQ(guess, generate_guess(code, one_by_one)) << length;
    }
    EXPECT_EQ(together.next(), one_by_one.next()) << length;
  }
}

// Every size's random puzzles, with its default people, the fewest, more and one per digit:
// the code is the only answer by brute force, and every guess follows the rule.
TEST(RandomPuzzle, EverySizeHasItsCodeAsTheOnlyAnswer) {
  RandomEngine engine = seeded_engine(61);
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const std::set<int> people_counts{fewest_people(length), default_people(length),
                                      default_people(length) + 1, length};
    for (const int people : people_counts) {
      const int puzzles = length <= 8 ? 12 : 4;
      for (int round = 0; round < puzzles; ++round) {
        const Puzzle puzzle = generate_random_puzzle(engine, Size{length, people});
        ASSERT_EQ(puzzle.size(), (Size{length, people}));
        ASSERT_TRUE(is_code(puzzle.code));
        for (const Guess& guess : puzzle.guesses) {
          ASSERT_NO_FATAL_FAILURE(expect_follows_the_rule(puzzle.code, guess));
        }
        ASSERT_EQ(brute_force_solve(puzzle.guesses), std::vector<Code>{puzzle.code})
            << length << " digits, " << people << " people";
      }
    }
  }
}

TEST(PuzzleForCode, EverySizeKeepsTheCodeWithDifferentGuesses) {
  RandomEngine engine = seeded_engine(67);
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    for (const int people : {default_people(length), length}) {
      for (int round = 0; round < 3; ++round) {
        const Code code = random_code(engine, length);
        const std::optional<Puzzle> puzzle =
            find_puzzle_for_code(code, people, engine, puzzle_attempt_limit(code.length()));
        ASSERT_TRUE(puzzle.has_value()) << digits_to_string(code) << ", " << people << " people";
        EXPECT_EQ(puzzle->code, code);
        EXPECT_EQ(std::set<Guess>(puzzle->guesses.begin(), puzzle->guesses.end()).size(),
                  static_cast<std::size_t>(people));
        for (const Guess& guess : puzzle->guesses) {
          ASSERT_NO_FATAL_FAILURE(expect_follows_the_rule(code, guess));
        }
        EXPECT_EQ(brute_force_solve(puzzle->guesses), std::vector<Code>{code});
      }
    }
  }
}

}  // namespace
}  // namespace safe_puzzle
