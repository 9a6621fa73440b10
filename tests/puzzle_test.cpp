// The fit rule, the solver and the builders' uniqueness check, against the brute-force oracle.
#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "generate/guess.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "oracle.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"
#include "puzzle/words.hpp"

namespace safe_puzzle {
namespace {

using testing::brute_force_solve;
using testing::code_of;

std::vector<std::string> rendered(const std::vector<Code>& codes) {
  std::vector<std::string> texts;
  for (const Code& code : codes) {
    texts.push_back(digits_to_string(code));
  }
  return texts;
}

// Any seven distinct digits.
Guess random_permutation_guess(RandomEngine& engine) {
  return random_code(engine, CLASSIC_SIZE.digits);
}

TEST(DigitsToString, RendersEachDigitWithoutSeparators) {
  const std::vector<Digit> some{0, 5, 9};
  EXPECT_EQ(digits_to_string(some), "059");
  EXPECT_EQ(digits_to_string(std::vector<Digit>{}), "");
  EXPECT_EQ(digits_to_string(code_of("0123456")), "0123456");
}

TEST(FitRule, TableOfCases) {
  struct Case {
    const char* code;
    const char* guess;
    bool fits;
  };
  const Case cases[] = {
      {"0123456", "0789316", true},   // positions 0 and 6 are not neighbours
      {"0123456", "7829456", false},  // three matches
      {"0123456", "7823956", false},  // 2, 3: neighbours
      {"0123456", "0723986", false},  // 0, 2, 3: three, two of them apart
      {"0123456", "0729381", true},   // 0 and 2
      {"0123456", "6543210", false},  // one match (3); digits elsewhere count for nothing
      {"0123456", "1234560", false},  // every digit present, none in place
      {"0123456", "0123456", false},  // seven matches
      {"9876543", "9786102", true},   // 0 and 3
      {"0123456", "7183956", false},  // 1, 5, 6: three
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guess_fits_code(code_of(c.code), code_of(c.guess)), c.fits)
        << c.code << " vs " << c.guess;
  }
}

TEST(Solver, FourEqualGuessesNeverHaveAUniqueAnswer) {
  RandomEngine engine = seeded_engine(7);
  for (int round = 0; round < 50; ++round) {
    const Guess guess = random_permutation_guess(engine);
    const std::vector<Guess> guesses(4, guess);
    const std::vector<Code> solutions = solve_guesses(guesses);
    EXPECT_EQ(solutions.size(), 2U);
    EXPECT_EQ(solutions, brute_force_solve(guesses));
  }
}

TEST(Solver, GivesBackThePuzzleCodeOfAGeneratedPuzzle) {
  RandomEngine engine = seeded_engine(11);
  for (int round = 0; round < 20; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    EXPECT_EQ(solve_guesses(puzzle.guesses), std::vector<Code>{puzzle.code});
  }
}

TEST(Solver, EmptyWhenNoCodeFits) {
  // Each guess alone has many answers; together they have none.
  const std::vector<Guess> guesses{code_of("1506789"), code_of("6384017"), code_of("4325798"),
                                   code_of("3780465")};
  EXPECT_TRUE(brute_force_solve(guesses).empty());
  EXPECT_TRUE(solve_guesses(guesses).empty());
}

// Guess sets of every kind the program meets, each solved both ways.
TEST(Solver, EqualsBruteForceOnThousandsOfGuessSets) {
  RandomEngine engine = seeded_engine(2024);
  std::vector<std::vector<Guess>> sets;
  for (int round = 0; round < 1500; ++round) {  // drawn as the builders draw them
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses;
    for (int index = 0; index < CLASSIC_SIZE.people; ++index) {
      guesses.push_back(generate_guess(code, engine));
    }
    sets.push_back(guesses);
  }
  for (int round = 0; round < 400; ++round) {  // four to seven unrelated guesses: often none
    std::vector<Guess> guesses;
    for (int index = 0; index < CLASSIC_SIZE.people + round % 4; ++index) {
      guesses.push_back(random_permutation_guess(engine));
    }
    sets.push_back(guesses);
  }
  for (int count = 1; count <= 3; ++count) {  // fewer guesses: many answers
    for (int round = 0; round < 100; ++round) {
      std::vector<Guess> guesses;
      for (int index = 0; index < count; ++index) {
        guesses.push_back(random_permutation_guess(engine));
      }
      sets.push_back(guesses);
    }
  }
  int unique = 0;
  int none = 0;
  for (const auto& guesses : sets) {
    const std::vector<Code> expected = brute_force_solve(guesses);
    ASSERT_EQ(rendered(solve_guesses(guesses)), rendered(expected));
    unique += expected.size() == 1 ? 1 : 0;
    none += expected.empty() ? 1 : 0;
  }
  EXPECT_GT(none, 100);  // the corpus really holds every outcome
  EXPECT_GT(unique, 0);
}

TEST(Solver, HandlesMoreGuessesThanTheSearchTakes) {
  RandomEngine engine = seeded_engine(99);
  const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
  std::vector<Guess> guesses;
  for (int index = 0; index < 70; ++index) {
    guesses.push_back(generate_guess(puzzle.code, engine));
  }
  EXPECT_EQ(solve_guesses(guesses), brute_force_solve(guesses));
  guesses.push_back(random_permutation_guess(engine));  // the 71st decides alone
  EXPECT_EQ(solve_guesses(guesses), brute_force_solve(guesses));
}

// What users type may repeat digits: guesses of any digits 0-9, each answered as the oracle
// answers it. Guesses near a code (a few of its digits changed) keep some answers alive.
TEST(Solver, EqualsBruteForceOnGuessesWithRepeatedDigits) {
  RandomEngine engine = seeded_engine(5150);
  auto near = [&](const Code& code) {
    Guess guess = code;
    for (int change = 0; change < 3; ++change) {
      guess[draw_below(engine, CLASSIC_SIZE.digits)] =
          static_cast<Digit>(draw_below(engine, DIGIT_COUNT));
    }
    return guess;
  };
  int repeats = 0;
  std::array<int, 3> outcomes{};  // none, unique, several
  for (int round = 0; round < 3000; ++round) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses(static_cast<std::size_t>(1 + round % 5));
    for (Guess& guess : guesses) {
      guess = round % 3 == 0   ? testing::any_digits(engine)
              : round % 3 == 1 ? near(code)
                               : generate_guess(code, engine);
      if (round % 3 == 2 && draw_below(engine, 2) == 0) {
        guess[draw_below(engine, CLASSIC_SIZE.digits)] =
            guess[draw_below(engine, CLASSIC_SIZE.digits)];
      }
      repeats += is_code(guess) ? 0 : 1;
    }
    const std::vector<Code> expected = brute_force_solve(guesses);
    ASSERT_EQ(rendered(solve_guesses(guesses)), rendered(expected)) << round;
    ASSERT_EQ(is_only_answer(code, guesses), expected == std::vector<Code>{code}) << round;
    outcomes[std::min<std::size_t>(expected.size(), 2)] += 1;
  }
  EXPECT_GT(repeats, 3000);
  EXPECT_GT(outcomes[0], 100);  // every outcome really comes up
  EXPECT_GT(outcomes[1], 10);
  EXPECT_GT(outcomes[2], 100);
}

TEST(Solver, AGuessOfOneRepeatedDigitFitsNoCode) {
  // A code holds the digit once, so it matches at one position at most.
  const std::vector<Guess> guesses{code_of("1111111")};
  EXPECT_TRUE(solve_guesses(guesses).empty());
  EXPECT_TRUE(all_fitting_codes(guesses).empty());
}

// Every fitting code, not only the first two: the listing the command line prints.
TEST(AllFittingCodes, EqualsBruteForce) {
  // One guess leaves most codes.
  const std::vector<Guess> one{testing::code_of("0123456")};
  EXPECT_EQ(all_fitting_codes(one), testing::brute_force_all(one));
  RandomEngine engine = seeded_engine(808);
  for (int round = 0; round < 120; ++round) {
    std::vector<Guess> guesses(static_cast<std::size_t>(1 + round % 4));
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    for (Guess& guess : guesses) {
      guess = round % 2 == 0 ? generate_guess(code, engine) : random_permutation_guess(engine);
    }
    if (round % 7 == 0) {
      guesses[0][1] = guesses[0][4];  // a repeated digit
    }
    ASSERT_EQ(all_fitting_codes(guesses), testing::brute_force_all(guesses)) << round;
  }
}

// The builders' check must say "only answer" exactly when the solver returns just that code.
TEST(OnlyAnswer, AgreesWithTheSolverOnALargeCorpus) {
  RandomEngine engine = seeded_engine(31337);
  int unique = 0;
  auto check = [&](const Code& code, const std::vector<Guess>& guesses) {
    const bool expected = solve_guesses(guesses) == std::vector<Code>{code};
    ASSERT_EQ(is_only_answer(code, guesses), expected) << digits_to_string(code);
    unique += expected ? 1 : 0;
  };
  for (int round = 0; round < 100000; ++round) {
    Puzzle puzzle;
    puzzle.code = random_permutation_guess(engine);
    puzzle.guesses.resize(CLASSIC_SIZE.people);
    for (Guess& guess : puzzle.guesses) {
      guess = generate_guess(puzzle.code, engine);
    }
    check(puzzle.code, puzzle.guesses);
    // The same guesses against a code they need not fit.
    check(random_permutation_guess(engine), puzzle.guesses);
  }
  for (int round = 0; round < 100; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    check(puzzle.code, puzzle.guesses);
  }
  EXPECT_GT(unique, 120);
}

TEST(OnlyAnswer, AgreesWithTheSolverForAnyNumberOfGuesses) {
  RandomEngine engine = seeded_engine(4242);
  int unique = 0;
  for (int round = 0; round < 20000; ++round) {
    const Code code = random_code(engine, CLASSIC_SIZE.digits);
    std::vector<Guess> guesses(static_cast<std::size_t>(1 + round % 10));  // one to ten
    for (Guess& guess : guesses) {
      guess = generate_guess(code, engine);
    }
    const bool expected = solve_guesses(guesses) == std::vector<Code>{code};
    ASSERT_EQ(is_only_answer(code, guesses), expected) << guesses.size() << " guesses";
    unique += expected ? 1 : 0;
  }
  EXPECT_GT(unique, 1000);  // many guesses often pin the code down
}

// Every length of code, each with its default people: the sizes the sweeps below walk.
constexpr std::array<int, MAX_CODE_LENGTH - MIN_CODE_LENGTH + 1> EVERY_LENGTH{4, 5, 6, 7, 8, 9, 10};

// A guess near `code`: a few of its digits changed, repeats allowed, so that some answers live.
Guess near_code(const Code& code, RandomEngine& engine) {
  Guess guess = code;
  const auto length = static_cast<std::uint32_t>(code.length());
  for (int change = 0; change < 3; ++change) {
    guess[draw_below(engine, length)] = static_cast<Digit>(draw_below(engine, DIGIT_COUNT));
  }
  return guess;
}

// The guess sets the sweeps ask about, of one length: drawn as the builders draw them for
// people around the default, more guesses than the search takes at once, unrelated
// permutations, and guesses with repeated digits as users type them.
std::vector<Guess> random_guess_set(RandomEngine& engine, int length, int round) {
  const int people = default_people(length);
  const Code code = random_code(engine, length);
  std::vector<Guess> guesses;
  switch (round % 5) {
    case 0:
    case 1:  // the default people and one more: a unique answer now and then
      guesses.resize(static_cast<std::size_t>(people + round % 2), Guess(length));
      generate_guesses(code, engine, guesses);
      break;
    case 2:  // past MAX_SEARCHED_GUESSES: the rest are checked on each code found
      guesses.resize(9 + draw_below(engine, 4), Guess(length));
      generate_guesses(code, engine, guesses);
      if (draw_below(engine, 2) == 0) {
        guesses.back() = random_code(engine, length);  // the last may break them all
      }
      break;
    case 3:  // unrelated permutations, one to length + 1 of them: mostly none or several
      guesses.resize(1 + draw_below(engine, static_cast<std::uint32_t>(length) + 1));
      for (Guess& guess : guesses) {
        guess = random_code(engine, length);
      }
      break;
    default:  // repeated digits: any digits, near the code, or a drawn guess with a copy
      guesses.resize(1 + draw_below(engine, static_cast<std::uint32_t>(people) + 2));
      for (Guess& guess : guesses) {
        const std::uint32_t kind = draw_below(engine, 3);
        guess = kind == 0   ? testing::any_digits(engine, length)
                : kind == 1 ? near_code(code, engine)
                            : generate_guess(code, engine);
        if (kind == 2) {
          const auto bound = static_cast<std::uint32_t>(length);
          guess[draw_below(engine, bound)] = guess[draw_below(engine, bound)];
        }
      }
      break;
  }
  return guesses;
}

// The solver, the builders' check and the counts against brute force for every length, with a
// table of how the outcomes share the sets so that each length shows all three.
TEST(Solver, EqualsBruteForceOnEveryLength) {
  RandomEngine engine = seeded_engine(4104);
  std::cout << "digits  sets   none  unique  several\n";
  for (const int length : EVERY_LENGTH) {
    std::array<int, 3> outcomes{};  // none, unique, several
    constexpr int sets = 2000;
    for (int round = 0; round < sets; ++round) {
      const std::vector<Guess> guesses = random_guess_set(engine, length, round);
      const std::vector<Code> expected = brute_force_solve(guesses);
      ASSERT_EQ(rendered(solve_guesses(guesses)), rendered(expected)) << length << "/" << round;
      const Code some_code = expected.empty() ? random_code(engine, length) : expected.front();
      ASSERT_EQ(is_only_answer(some_code, guesses), expected.size() == 1) << length << "/" << round;
      if (expected.size() == 1) {
        ASSERT_TRUE(has_no_other_answer(some_code, guesses)) << length << "/" << round;
      }
      outcomes[std::min<std::size_t>(expected.size(), 2)] += 1;
    }
    std::cout << std::setw(6) << length << std::setw(6) << sets << std::setw(7) << outcomes[0]
              << std::setw(8) << outcomes[1] << std::setw(9) << outcomes[2] << "\n";
    for (const int count : outcomes) {
      EXPECT_GT(count, sets / 20) << length << " digits: every outcome really comes up";
    }
  }
}

// Every fitting code and their count, per length. Sets of fewer guesses leave many codes: one
// guess of ten digits leaves over half a million.
TEST(AllFittingCodes, EqualsBruteForceOnEveryLength) {
  RandomEngine engine = seeded_engine(6765);
  for (const int length : EVERY_LENGTH) {
    const int sets = length <= 8 ? 60 : 30;
    for (int round = 0; round < sets; ++round) {
      const std::vector<Guess> guesses = random_guess_set(engine, length, round);
      const std::vector<Code> expected = testing::brute_force_all(guesses);
      ASSERT_EQ(all_fitting_codes(guesses), expected) << length << "/" << round;
      ASSERT_EQ(count_fitting_codes(guesses), expected.size()) << length << "/" << round;
    }
  }
}

// The page formats the catalogue with positional_format, the program with {fmt}: every pattern
// in both languages comes out the same, and the braces and arguments in any order too.
TEST(Words, ThePagesFormatterWritesEveryMessageAsFmtDoes) {
  for (std::size_t index = 0; index < MESSAGE_COUNT; ++index) {
    const auto message = static_cast<Message>(index);
    for (const Language language : {Language::TraditionalChinese, Language::English}) {
      // As many arguments as the longest message takes.
      EXPECT_EQ(positional_format(message_pattern(message, language),
                                  {"甲", "B", "第 3 位", "4", "e", "f", "g", "h", "i"}),
                say(message, language, {"甲", "B", "第 3 位", "4", "e", "f", "g", "h", "i"}))
          << index;
    }
  }
  EXPECT_EQ(positional_format("{1}{{{0}}}{1}", {"x", "y"}), "y{x}y");
}

TEST(Words, ListsAndNumbers) {
  const Language chinese = Language::TraditionalChinese;
  const Language english = Language::English;
  struct Case {
    std::vector<std::string> items;
    Language language;
    ListJoint joint;
    const char* joined;
  };
  const std::vector<Case> cases{
      {{}, english, ListJoint::And, ""},
      {{"A"}, chinese, ListJoint::And, "A"},
      {{"A", "B"}, english, ListJoint::And, "A and B"},
      {{"A", "B", "C"}, english, ListJoint::Or, "A, B or C"},
      {{"A", "B", "C"}, chinese, ListJoint::And, "A、B 和 C"},
      // A letter or digit stands apart from the Chinese word beside it, a Chinese word does not.
      {{"第 1 位", "第 3 位"}, chinese, ListJoint::Or, "第 1 位或第 3 位"},
      {{"1", "3", "9"}, chinese, ListJoint::And, "1、3 和 9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined_list(c.items, c.language, c.joint), c.joined);
  }
  EXPECT_EQ(number_word(2, chinese), "兩");
  EXPECT_EQ(number_word(10, english), "ten");
  EXPECT_EQ(number_word(11, english), "11");
  EXPECT_EQ(number_words(english).size(), 11U);
  EXPECT_EQ(number_words(english)[4], "four");
}

}  // namespace
}  // namespace safe_puzzle
