// The JSON the page reads: what it draws from must be there, in the shape it parses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/puzzles.hpp"
#include "generate/random.hpp"
#include "oracle.hpp"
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
  EXPECT_NE(json.find(R"("gradeLine":"難度: )"), std::string::npos) << json;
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

TEST(Views, ErrorsSayWhichItemAndWhy) {
  EXPECT_EQ(error_json("marks"), R"({"ok":false,"error":"marks"})");
  const std::string guess = guess_error_json(GuessError{2, "12\"3", EntryError::NotDigit});
  EXPECT_NE(guess.find(R"("index":2,"item":"12\"3","reason":"not-digit")"), std::string::npos)
      << guess;
  const std::string count = count_error_json(3);
  EXPECT_NE(count.find(R"("count":3,"expected":4)"), std::string::npos) << count;
  EXPECT_NE(count.find("猜測必須剛好 4 個，這裡有 3 個。"), std::string::npos) << count;
}

}  // namespace
}  // namespace safe_puzzle::web
