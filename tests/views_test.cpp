// The JSON the page reads: what it draws from must be there, in the shape it parses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "generate/graded.hpp"
#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "oracle.hpp"
#include "reasoning/grade.hpp"
#include "reasoning/reasoning.hpp"
#include "web/views.hpp"

namespace safe_puzzle::web {
namespace {

using testing::code_of;

TEST(Views, AGeneratedPuzzleKeepsItsSeedAsTextAndItsGrade) {
  // The largest seed: a JSON number would reach JavaScript rounded.
  constexpr std::uint64_t SEED = 18446744073709551615U;
  RandomEngine engine = seeded_engine(SEED);
  const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
  const std::string json = generated_puzzle_json(SEED, puzzle, grade_puzzle(puzzle));
  EXPECT_NE(json.find(R"("seed":"18446744073709551615")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("labels":["A","B","C","D"])"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("difficulty":")"), std::string::npos) << json;
}

TEST(Views, AStepNamesItsCellsAsGuessAndPosition) {
  const std::vector<Guess> guesses{code_of("9405128"), code_of("3248960"), code_of("5819076"),
                                   code_of("8906241")};
  const std::optional<ReasoningPath> path = reason_out(guesses);
  ASSERT_TRUE(path.has_value());
  const Step& first = path->steps.front();
  ASSERT_FALSE(first.cells.empty());
  const std::string json = step_json(*path, 0, Language::English);
  const GuessCell& cell = first.cells.front();
  EXPECT_NE(json.find(R"("cells":[)" + json_cell(cell.guess, cell.position)), std::string::npos)
      << json;
  EXPECT_EQ(json_cell(3, 6), "[3,6]");
}

// The page's puzzles of a seed and size are the core's: the seed links of the other sizes the
// browser tests open.
TEST(Views, SeedPuzzlesOfEverySizeAreTheCores) {
  const std::optional<GradedPuzzle> six = random_puzzle_of_seed(5, Size{6, 3}, std::nullopt);
  ASSERT_TRUE(six.has_value());
  const std::string json = generated_puzzle_json(5, six->puzzle, six->difficulty);
  EXPECT_NE(json.find(R"("guesses":["834297","493785","987053"],"labels":["A","B","C"])"),
            std::string::npos)
      << json;
}

TEST(Views, ErrorsSayWhichItemAndWhy) {
  EXPECT_EQ(error_json("marks"), R"({"ok":false,"error":"marks"})");
  const std::string guess = guess_error_json(GuessError{2, "12\"3", EntryError::NotDigit});
  EXPECT_NE(guess.find(R"("index":2,"item":"12\"3","reason":"not-digit")"), std::string::npos)
      << guess;
  // A guess's error speaks of the list's length, in both languages.
  const std::string six = guess_error_json(GuessError{1, "12345", EntryError::WrongLength, 6});
  EXPECT_NE(six.find(R"("error":"guess")"), std::string::npos) << six;
  EXPECT_NE(six.find("必須為 6 個數字"), std::string::npos) << six;
  EXPECT_NE(six.find(R"("english":"must be 6 digits.")"), std::string::npos) << six;
  const std::string mixed =
      guess_error_json(GuessError{2, "1234567", EntryError::WrongLength, 6, true});
  EXPECT_NE(mixed.find(R"("error":"lengths","index":2,"item":"1234567","length":6)"),
            std::string::npos)
      << mixed;
  // ... with the command line's words for it.
  EXPECT_NE(mixed.find("第 1 個猜測有 6 個數字，第 3 個猜測卻有 7 個"), std::string::npos) << mixed;
  EXPECT_NE(mixed.find("Guess 1 has 6 digits but guess 3 has 7"), std::string::npos) << mixed;
  // A link's count is wrong for its guesses' length: the range of people that length takes.
  const std::string count = count_error_json(3, 7);
  EXPECT_NE(count.find(R"("count":3,"length":7,"fewest":4,"most":7)"), std::string::npos) << count;
  EXPECT_NE(count.find("7 位數的猜測必須有 4 到 7 個，這裡有 3 個。"), std::string::npos) << count;
  const std::string size = size_error_json("10", "3");
  EXPECT_NE(
      size.find(
          R"("error":"size","digits":"10","people":"3","text":"10 個數字的密碼可有 6 到 10 人")"),
      std::string::npos)
      << size;
  const std::string length = size_error_json("11", "");
  EXPECT_NE(length.find(R"("english":"a code has 4 to 10 digits")"), std::string::npos) << length;
}

}  // namespace
}  // namespace safe_puzzle::web
