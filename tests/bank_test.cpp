// The bank of puzzles for testing reasoning and its scorer: the items against the brute-force
// oracle and the program's own solve, the seeds' streams, and the scorer's figures against a
// fixture worked out by hand.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "cli/bank_command.hpp"
#include "cli/exit_status.hpp"
#include "cli/json_line.hpp"
#include "cli/run_command_line.hpp"
#include "cli/score_command.hpp"
#include "generate/bank_seeds.hpp"
#include "memory_console.hpp"
#include "oracle.hpp"
#include "puzzle/digits.hpp"
#include "reasoning/reasoning.hpp"

namespace safe_puzzle {
namespace {

using testing::brute_force_solve;
using testing::code_of;

// Gives a test its own console whose output and errors land in memory. `console` is built from
// `streams`, and members are initialised in the order they are declared, so `streams` must stay
// first. The shared pointer lets the test read the buffers through `streams` after a command has
// written to them.
struct Streams {
  std::shared_ptr<MemoryStreams> streams = std::make_shared<MemoryStreams>();
  Console console = memory_console(streams);
};

// Runs a whole command in this process and hands back what it wrote. The checks are EXPECTs, so a
// failed command is reported with its error text and the output still comes back. The error stream
// must stay empty too, so a command that succeeds with a warning fails here.
std::string run_ok(const std::vector<std::string>& arguments) {
  Streams streams;
  EXPECT_EQ(run_command_line(streams.console, arguments), DONE_STATUS) << streams.streams->errors;
  EXPECT_EQ(streams.streams->errors, "");
  return streams.streams->output;
}

// Splits at '\n' and drops it, so "a\nb\n" gives "a" and "b" with no empty line after them. The
// text must end in a newline, as the commands' output does: the step to the next line counts on
// finding one. Empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

nlohmann::json object_of(const std::string& line) {
  // The false turns exceptions off, so malformed text gives a discarded value. That value is no
  // object, so broken JSON and valid JSON of another kind, such as a list, end in the same
  // reported failure, which quotes the line.
  nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
  if (!object.is_object()) {
    ADD_FAILURE() << "not a JSON object: " << line;
    return nlohmann::json::object();
  }
  return object;
}

// Keeps the guesses in the item's order, which matters to the caller: it passes them to `solve` in
// that order and compares the text of the result.
std::vector<Guess> guesses_of(const nlohmann::json& item) {
  std::vector<Guess> guesses;
  for (const nlohmann::json& guess : item.at("guesses")) {
    guesses.push_back(code_of(guess.get<std::string>()));
  }
  return guesses;
}

// SipHash reads its input as little-endian words, so bytes 00 to 07 become 0x0706050403020100 and
// bytes 08 to 0f become 0x0f0e0d0c0b0a0908. Seeds come from this function, so a change in its
// output would change the banks that a seed makes.
TEST(BankSeeds, SipHashGivesTheReferenceOutput) {
  // The reference vector of SipHash-2-4 for the 16 bytes 00..0f under the key 00..0f.
  EXPECT_EQ(siphash_2_4(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, 0x0706050403020100ULL,
                        0x0f0e0d0c0b0a0908ULL),
            0x3f2acc7f57c29bdbULL);
}

TEST(BankSeeds, TheStreamsAndPlacesHaveSeedsOfTheirOwn) {
  // Two streams of 100 places with 3 attempts each make 600 seeds. A set drops repeats, so its
  // size falls short of 600 if two combinations share a seed.
  std::set<std::uint64_t> seeds;
  for (const BankStream stream : {BankStream::Bank, BankStream::HoldOut}) {
    for (std::uint64_t index = 0; index < 100; ++index) {
      for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        seeds.insert(bank_item_seed(42, stream, index, attempt));
      }
    }
  }
  EXPECT_EQ(seeds.size(), 600U);
  // The same four inputs must give the same seed again, and another bank seed must move it.
  // Without the first, a bank could not be made a second time.
  EXPECT_EQ(bank_item_seed(42, BankStream::Bank, 7, 0), bank_item_seed(42, BankStream::Bank, 7, 0));
  EXPECT_NE(bank_item_seed(42, BankStream::Bank, 7, 0), bank_item_seed(43, BankStream::Bank, 7, 0));
}

TEST(Bank, TheGradesComeInTheirSharesSpreadOut) {
  using enum Difficulty;
  // The cycle is as long as the shares add up to. The larger share leads even when it is listed
  // second: Medium 1 with Easy 3 starts on Easy, and the one Medium comes second, not last. With
  // equal shares the first listed leads.
  EXPECT_EQ(grade_cycle({}), std::vector<Difficulty>{});
  EXPECT_EQ(grade_cycle({{Hard, 1}}), std::vector<Difficulty>{Hard});
  EXPECT_EQ(grade_cycle({{Easy, 1}, {Hard, 1}}), (std::vector<Difficulty>{Easy, Hard}));
  EXPECT_EQ(grade_cycle({{Easy, 2}, {Expert, 1}}), (std::vector<Difficulty>{Easy, Expert, Easy}));
  EXPECT_EQ(grade_cycle({{Medium, 1}, {Easy, 3}}),
            (std::vector<Difficulty>{Easy, Medium, Easy, Easy}));
}

// A draw with only `kinds` different puzzles: try t at item k gives puzzle (k + t) % kinds.
ItemDraw few_puzzles(std::uint64_t kinds) {
  // `kinds` is captured by value because the returned draw outlives this call. Both halves of the
  // string are the same key, so the line written names the puzzle that was drawn.
  return [kinds](std::uint64_t index, std::uint32_t attempt) {
    const std::string key = std::to_string((index + attempt) % kinds);
    return key + "\n" + key;
  };
}

TEST(Bank, ASizeWithTooFewPuzzlesStopsAtTheFirstItemItCannotFill) {
  // One worker and four must end alike: which items are written, and where the run stops, may not
  // depend on the order in which threads finish.
  for (const unsigned jobs : {1U, 4U}) {
    // Starts empty for each number of jobs, so that item 0's puzzle is new in both runs.
    std::unordered_set<std::string> seen;
    std::vector<std::string> written;
    const ItemsOutcome outcome = write_distinct_items(
        10, jobs, few_puzzles(3), seen,
        [&](std::uint64_t, std::string_view line) { written.emplace_back(line); });
    EXPECT_EQ(outcome.end, ItemsEnd::TooFewPuzzles);
    // Item 3 draws (3 + t) % 3, which is 0, 1, 2, 0 and so on, keys that items 0 to 2 have used.
    // The outcome names the place that could not be filled, and that equals the number of items
    // written before it.
    EXPECT_EQ(outcome.index, 3U);
    // Items 0, 1 and 2 are new at their first tries; item 3's tries give 0, 1 and 2 again.
    EXPECT_EQ(written, (std::vector<std::string>{"0", "1", "2"}));
  }
  // A repeat is drawn again: item 1 first draws item 0's puzzle, then a new one.
  std::unordered_set<std::string> seen;
  std::vector<std::string> written;
  // Item 1's first try repeats "0", and its second gives 1 * 10 + 1 = 11. Item 2's first try gives
  // 20. So the repeat costs item 1 a try and leaves item 2 unmoved.
  const ItemDraw repeats = [](std::uint64_t index, std::uint32_t attempt) {
    const std::string key = index == 1 && attempt == 0 ? "0" : std::to_string(index * 10 + attempt);
    return key + "\n" + key;
  };
  EXPECT_EQ(write_distinct_items(
                3, 2, repeats, seen,
                [&](std::uint64_t, std::string_view line) { written.emplace_back(line); })
                .end,
            ItemsEnd::Done);
  EXPECT_EQ(written, (std::vector<std::string>{"0", "11", "20"}));
}

// Every item of banks of several sizes and mixes: its answer the only one by the brute-force
// oracle, its grade and solution what `solve --steps --json` writes for its guesses, its seed
// making its puzzle in `random`, its id from the seed, size and grade asked, no two alike.
TEST(Bank, EveryItemIsItsPuzzleWithItsOnlyAnswerAndTheSolveOfItsGuesses) {
  // The test reads two arguments by place: the value of --count at index 4, and "en" as the last
  // argument when the bank is in English. A new case must keep to that order.
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> grades;  // the grades asked for, in turn; none: any
  };
  const Case cases[] = {
      {{"bank", "--seed", "3", "--count", "6", "--jobs", "2"}, {}},
      {{"bank", "--seed", "4", "--count", "5", "--digits", "4", "--lang", "en"}, {}},
      {{"bank", "--seed", "5", "--count", "6", "--digits", "6", "--difficulty", "medium:2,hard"},
       {"medium", "hard", "medium"}},
      {{"bank", "--seed", "6", "--count", "4", "--digits", "8", "--people", "6", "--difficulty",
        "hard,expert"},
       {"hard", "expert"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = lines_of(run_ok(c.arguments));
    std::set<std::string> ids;
    std::set<std::vector<std::string>> puzzles;
    const bool english = c.arguments.back() == "en";
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const nlohmann::json item = object_of(lines[index]);
      const std::vector<Guess> guesses = guesses_of(item);
      const std::string answer = *string_member(item, "answer");
      const std::string seed = *string_member(item, "seed");
      // Comparing whole lists checks two things at once: the oracle finds exactly one fitting
      // code, and it is the answer the item gives.
      EXPECT_EQ(brute_force_solve(guesses), std::vector<Code>{code_of(answer)}) << lines[index];
      // Rebuilds the `solve` command that should give the item's solution. The size needs no
      // option, since `solve` takes the length from its guesses, but the language must match
      // because the solution's text is compared too.
      std::vector<std::string> solve = {"solve", "--steps", "--json"};
      std::vector<std::string> sorted;
      for (const Guess& guess : guesses) {
        solve.push_back(digits_to_string(guess));
        sorted.push_back(digits_to_string(guess));
      }
      if (english) {
        solve.insert(solve.end(), {"--lang", "en"});
      }
      const std::string solved = run_ok(solve);
      // The 12 is the length of `,"solution":`, so the slice starts at the solution's value. The
      // solution is the item's last member, so the slice also holds the item's closing brace;
      // `solve` ends in a newline instead, which is cut off before a brace is added.
      const std::size_t solution_at = lines[index].find(",\"solution\":") + 12;
      EXPECT_EQ(lines[index].substr(solution_at), solved.substr(0, solved.size() - 1) + "}");
      const std::string grade = *string_member(item, "difficulty");
      EXPECT_EQ(grade, difficulty_name(*grade_guesses(guesses)));
      // The grades asked for repeat along the bank. With "medium:2,hard" the cycle is medium,
      // hard, medium, so the item at index 4 takes 4 % 3 = 1, which is hard. A bank with no grade
      // asked for has "any" in its ids.
      const std::string asked = c.grades.empty() ? "any" : c.grades[index % c.grades.size()];
      if (!c.grades.empty()) {
        EXPECT_EQ(grade, asked);
      }
      // Size and grade are passed along with the seed, since a seed fixes a puzzle only together
      // with them: the same seed under another grade filter can end at another puzzle.
      std::vector<std::string> random = {"random",   "--seed",
                                         seed,       "--json",
                                         "--digits", std::to_string(guesses.front().length()),
                                         "--people", std::to_string(guesses.size())};
      if (!c.grades.empty()) {
        random.insert(random.end(), {"--difficulty", asked});
      }
      // Takes the item's text from `"guesses"` up to just before `,"question"` and looks for it
      // unchanged in the output of `random`. Comparing bytes also holds the two commands to the
      // same member order and spelling.
      EXPECT_NE(run_ok(random).find(lines[index].substr(
                    lines[index].find("\"guesses\""),
                    lines[index].find(",\"question\"") - lines[index].find("\"guesses\""))),
                std::string::npos)
          << "the seed does not make the item's puzzle: " << seed;
      // For example, a medium item of 6 digits and 3 people has the id "1.0.0-6x3-medium-"
      // followed by its seed. The grade in it is the one asked for, not the one found, so an
      // unfiltered bank says "any".
      EXPECT_EQ(*string_member(item, "id"), "1.0.0-" + std::to_string(guesses.front().length()) +
                                                "x" + std::to_string(guesses.size()) + "-" + asked +
                                                "-" + seed);
      ids.insert(*string_member(item, "id"));
      // Sorting makes the order of the guesses irrelevant, so two items with the same guesses in
      // another order count as one puzzle and leave the set too small.
      std::sort(sorted.begin(), sorted.end());
      puzzles.insert(sorted);
    }
    // The sets drop repeats, so matching the count asked for shows that the items differ in both
    // their ids and their guesses.
    const std::uint64_t count = std::stoull(c.arguments[4]);
    EXPECT_EQ(lines.size(), count);
    EXPECT_EQ(ids.size(), count);
    EXPECT_EQ(puzzles.size(), count);
  }
}

// The scorer's figures on a fixture worked out by hand. Five items: two easy of 7 digits and
// 4 people, one hard of the same size, two easy of 4 digits and 2 people.
constexpr std::string_view FIXTURE_BANK =
    R"({"id":"a","answer":"0123456","difficulty":"easy","digits":7,"people":4}
{"id":"b","answer":"6543210","difficulty":"easy","digits":7,"people":4}
{"id":"c","answer":"9876543","difficulty":"hard","digits":7,"people":4}

{"id":"d","answer":"0123","difficulty":"easy","digits":4,"people":2}
{"id":"e","answer":"4567","difficulty":"easy","digits":4,"people":2}
)";

TEST(Score, TheFiguresAreThoseWorkedOutByHand) {
  // a: right, in full-width digits between ideographic spaces: 7 of 7 places.
  // b: wrong with 3 places right (6, 5 and 4 in places 1 to 3): 3/7.
  // c: a response whose last 7-digit code is wrong in every place; the 9876543 before it and
  //    the 12-digit number do not count: 0/7.
  // d: unreadable (a repeated digit): 0.
  // e: missing: 0.
  const std::string answers =
      "{\"id\":\"a\",\"answer\":\"\u3000\uff10\uff11\uff12\uff13\uff14\uff15\uff16\u3000\"}\n"
      "{\"id\":\"b\",\"answer\":\"6541987\"}\n"
      "{\"id\":\"c\",\"response\":\"Not 9876543 nor 123456789012: it is 0123456.\"}\n"
      "{\"id\":\"d\",\"answer\":\"0113\"}\n";
  // The flag before the language picks the form of the figures: true gives JSON, false the table
  // checked below. The two strings "bank" and "answers" are the names used in error reports.
  const auto scored =
      score_answers(FIXTURE_BANK, "bank", answers, "answers", true, Language::English);
  // An ASSERT, because reading the string out of a variant that holds a failure would throw and
  // hide the cause.
  ASSERT_TRUE(std::holds_alternative<std::string>(scored));
  // all: 1 right of 5; places (1 + 3/7 + 0 + 0 + 0) / 5 = 10/35 = 0.2857.
  // easy: a, b, d, e: 1 right of 4; places (1 + 3/7) / 4 = 10/28 = 0.3571.
  // hard: c alone, answered and wrong. 7/4: a, b, c: (1 + 3/7) / 3 = 10/21 = 0.4762.
  // 4/2: d unreadable, e missing.
  EXPECT_EQ(std::get<std::string>(scored),
            "{\"all\":{\"items\":5,\"right\":1,\"wrong\":2,\"missing\":1,\"unreadable\":1,"
            "\"accuracy\":0.2000,\"places\":0.2857},"
            "\"by_grade\":{\"easy\":{\"items\":4,\"right\":1,\"wrong\":1,\"missing\":1,"
            "\"unreadable\":1,\"accuracy\":0.2500,\"places\":0.3571},"
            "\"hard\":{\"items\":1,\"right\":0,\"wrong\":1,\"missing\":0,\"unreadable\":0,"
            "\"accuracy\":0.0000,\"places\":0.0000}},"
            "\"by_size\":{\"4/2\":{\"items\":2,\"right\":0,\"wrong\":0,\"missing\":1,"
            "\"unreadable\":1,\"accuracy\":0.0000,\"places\":0.0000},"
            "\"7/4\":{\"items\":3,\"right\":1,\"wrong\":2,\"missing\":0,\"unreadable\":0,"
            "\"accuracy\":0.3333,\"places\":0.4762}}}\n");
  // The same answers as a table: shares become percentages with one decimal, so 0.2857 reads
  // 28.6%. Accuracy divides by the items, not by the answers given, so a missing or unreadable
  // answer lowers it as a wrong one does.
  const auto table =
      score_answers(FIXTURE_BANK, "bank", answers, "answers", false, Language::English);
  EXPECT_EQ(
      std::get<std::string>(table),
      "group         items      right      wrong   accuracy     places    missing unreadable\n"
      "all               5          1          2      20.0%      28.6%          1          1\n"
      "easy              4          1          1      25.0%      35.7%          1          1\n"
      "hard              1          0          1       0.0%       0.0%          0          0\n"
      "4/2               2          0          0       0.0%       0.0%          1          1\n"
      "7/4               3          1          2      33.3%      47.6%          0          0\n");
}

TEST(Score, TheAnswerOfAResponseIsItsLastCodeOfThePuzzlesLength) {
  struct Case {
    std::string response;
    int length;
    std::string answer;  // empty: none
  };
  // A run of digits counts only when the whole run has the puzzle's length and no digit repeats.
  // So 52081460 yields no 7-digit code from its first seven digits, 1122334 is passed over, and
  // "4071 or 40713" at length 4 leaves 4071. Full-width digits are read like plain ones.
  const Case cases[] = {
      {"5208146", 7, "5208146"},
      {"First 1234567, then 5208146.", 7, "5208146"},
      {"5208146 is wrong; 1122334 repeats, so: 5208146", 7, "5208146"},
      {"The code is 5208146 (not 52081460)", 7, "5208146"},
      {"The code is ５２０８１４６。", 7, "5208146"},
      {"0123", 7, ""},
      {"no digits at all", 4, ""},
      {"4071 or 40713", 4, "4071"},
      {"1122", 4, ""},
  };
  for (const Case& c : cases) {
    const std::optional<Code> answer = answer_in_response(c.response, c.length);
    // No answer is turned into an empty string, so that both outcomes fit one comparison.
    EXPECT_EQ(answer ? digits_to_string(*answer) : "", c.answer) << c.response;
  }
}

TEST(Score, FilesThatCannotBeScoredAreNamedWithTheirLine) {
  const std::string right = "{\"id\":\"a\",\"answer\":\"0123456\"}\n";
  struct Case {
    std::string bank;
    std::string answers;
    std::string report;
  };
  // A string of its own, since the cases below cut it short and add lines to it.
  const std::string bank{FIXTURE_BANK};
  const Case cases[] = {
      {bank.substr(0, 40), right,
       "safe-puzzle: bank line 1: not a line of JSON (the text ends inside a string at byte "
       "41)\n"},
      {bank + "{\"id\":\"b\",\"answer\":\"1234567\",\"difficulty\":\"easy\",\"digits\":7,"
              "\"people\":4}\n",
       right, "safe-puzzle: bank line 7: the id \"b\" comes twice\n"},
      {bank, "{\"id\":\"z\",\"answer\":\"0123456\"}\n",
       "safe-puzzle: answers line 1: the id \"z\" is not in the bank bank\n"},
      {bank, right + right, "safe-puzzle: answers line 2: the id \"a\" is answered twice\n"},
      {bank, right + "{\"id\":\"b\",\"answer\":\"65432",
       "safe-puzzle: answers line 2: not a line of JSON (the text ends inside a string at byte "
       "26)\n"},
      {bank, "{\"id\":\"a\",\"answer\":\"\xe4\xb8\"}\n",
       "safe-puzzle: answers line 1: not a line of JSON (a string that is not UTF-8 at byte 21)\n"},
      {bank, right + "{\"id\":\"b\"} {}\n",
       "safe-puzzle: answers line 2: not a line of JSON (text after the value at byte 12)\n"},
      {bank, "[1,2]\n", "safe-puzzle: answers line 1: not a JSON object\n"},
      {bank, "{\"answer\":\"0123456\"}\n", "safe-puzzle: answers line 1: no \"id\" string\n"},
      {"{\"id\":\"a\",\"answer\":\"012345\",\"difficulty\":\"easy\",\"digits\":7,\"people\":4}\n",
       right,
       "safe-puzzle: bank line 1: not an item of a bank (an id, an answer of its digits, a grade "
       "and a size)\n"},
      {"\n", right, "safe-puzzle: bank line 1: no item in the bank\n"},
  };
  for (const Case& c : cases) {
    const auto scored =
        score_answers(c.bank, "bank", c.answers, "answers", false, Language::English);
    // An ASSERT with the expected report as its message, so input that is scored against
    // expectation shows which case it was, and the next line can read the failure.
    ASSERT_TRUE(std::holds_alternative<ScoreFailure>(scored)) << c.report;
    EXPECT_EQ(std::get<ScoreFailure>(scored).report, c.report);
  }
}

}  // namespace
}  // namespace safe_puzzle
