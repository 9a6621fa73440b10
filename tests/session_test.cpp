// The menu loop and the screens driven in memory through the console seam.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <stdexcept>

#include "console/input.hpp"
#include "console/session.hpp"
#include "main/menu.hpp"
#include "memory_console.hpp"
#include "oracle.hpp"
#include "screens/screens.hpp"
#include "seeded_engine_source.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {
namespace {

const std::string MENU = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n";
const std::string PAUSE = "\n按下 Enter 鍵返回選單...\n";
const std::string CODE_PROMPT = "\n請輸入一個7位數密碼（每個數字不能重複，或輸入 q 返回選單）：\n";

// The console holds the same `streams` object, so a test can set limits after construction and
// read the output after the run. `streams` must stay declared above `console`, whose initializer
// uses it.
struct Session {
  std::shared_ptr<MemoryStreams> streams = std::make_shared<MemoryStreams>();
  Console console = memory_console(streams);
  EngineSource engine = seeded_engine_source(1);

  explicit Session(std::string input) { streams->input = std::move(input); }
};

TEST(Session, ReadFailureAtEachKindOfReadNamesItsContext) {
  struct Case {
    std::string input;  // the lines read before the failing one
    std::size_t lines;
    std::string report;
  };
  // The lines before the failure decide which read meets it. With "x" the menu rejects the choice,
  // so the second read is the wait for Enter; with "1" or "3" it is the first entry of that
  // screen.
  const Case cases[] = {
      {"", 0, "讀取模式失敗: simulated read error\n"},
      {"x\n", 1, "讀取失敗: simulated read error\n"},
      {"1\n", 1, "讀取猜測失敗: simulated read error\n"},
      {"3\n", 1, "讀取密碼失敗: simulated read error\n"},
  };
  for (const Case& c : cases) {
    // Input remains after the failing read, so the session cannot be ending merely because the
    // text ran out.
    Session session(c.input + "more\n");
    session.streams->lines_before_read_error = c.lines;
    EXPECT_EQ(run_program(session.console, session.engine), FAILURE_STATUS);
    EXPECT_EQ(session.streams->errors, c.report);
  }
}

TEST(Session, WriteFailureEndsWithStatus101) {
  Session session("x\n\nq\n");
  // The first menu fits and leaves three bytes, too few for the next message. A write that does
  // not fit adds nothing, so the output stays exactly one menu.
  session.streams->output_capacity = MENU.size() + 3;
  EXPECT_EQ(run_program(session.console, session.engine), FAILURE_STATUS);
  EXPECT_EQ(session.streams->output, MENU);
  EXPECT_NE(session.streams->errors.find("stdout"), std::string::npos);
}

TEST(Session, EndOfInputEndsQuietlyWithStatus0) {
  // The manual screen gets one guess, then the input ends at its second prompt. Ending inside a
  // screen counts as a normal exit, not a read failure.
  Session session("1\n0123456\n");
  EXPECT_EQ(run_program(session.console, session.engine), 0);
  EXPECT_TRUE(session.streams->errors.empty());
}

TEST(Session, InvalidUtf8IsAReadFailure) {
  // The byte 0xFF occurs nowhere in UTF-8. It follows the choice "1", so the report carries the
  // context of reading a guess rather than of reading the menu choice.
  Session session("1\n\xFF\n");
  EXPECT_EQ(run_program(session.console, session.engine), FAILURE_STATUS);
  EXPECT_EQ(session.streams->errors, "讀取猜測失敗: input is not valid UTF-8\n");
}

// Without a seed the menu still works until a puzzle screen needs one; then the session ends
// with its report, after what was written before.
TEST(Session, NoRandomSeedEndsTheSessionWhenAPuzzleNeedsIt) {
  Session session("x\n\n2\n");
  // The lambda has no return statement, so it relies on `fail_session` never returning.
  session.engine = []() -> RandomEngine& { fail_session("取得隨機種子失敗", "no entropy"); };
  EXPECT_EQ(run_program(session.console, session.engine), FAILURE_STATUS);
  EXPECT_EQ(session.streams->errors, "取得隨機種子失敗: no entropy\n");
  EXPECT_EQ(session.streams->output,
            MENU + "無效選擇，請輸入 1、2、3 或 q 以退出。\n" + PAUSE + MENU);
}

TEST(Session, AnUnexpectedExceptionIsAFailureWithItsReport) {
  Session session("");
  // The body throws at once, so this exercises only how `run_session` turns an exception into a
  // report and a status.
  EXPECT_EQ(run_session(session.console, []() -> int { throw std::runtime_error("no thread"); }),
            FAILURE_STATUS);
  EXPECT_EQ(session.streams->errors, "無法繼續執行: no thread\n");
}

// Every screen draws from the engine it is given, one after another: the puzzles shown are the
// ones the builders make from that engine.
TEST(Session, PuzzleScreensDrawFromTheEngineTheyAreGiven) {
  // Two seeds are tried because a screen that ignored its engine could not match both.
  for (const std::uint64_t seed : {5, 6}) {
    // One session visits both screens: "2" and a blank line for the pause, "3" with its code and
    // another blank line, then "q".
    Session session("2\n\n3\n0123456\n\nq\n");
    session.engine = seeded_engine_source(seed);
    EXPECT_EQ(run_program(session.console, session.engine), 0);
    // A second engine with the same seed repeats the session's draws. The builders must run in the
    // order of the screens, because the second puzzle starts from the state the first one left.
    RandomEngine engine = seeded_engine(seed);
    const Puzzle random = generate_random_puzzle(engine, CLASSIC_SIZE);
    const std::optional<Puzzle> for_code = find_puzzle_for_code(
        testing::code_of("0123456"), CLASSIC_SIZE.people, engine, MAX_PUZZLE_ATTEMPTS);
    ASSERT_TRUE(for_code.has_value());
    const std::string& output = session.streams->output;
    const std::size_t random_story =
        output.find(puzzle_story(random, random_puzzle_question(CLASSIC_SIZE.people)));
    ASSERT_NE(random_story, std::string::npos) << seed;
    // The search starts at the first story, so the puzzle for the code must also appear after it.
    EXPECT_NE(output.find(puzzle_story(*for_code, code_puzzle_question(CLASSIC_SIZE.people)),
                          random_story),
              std::string::npos)
        << seed;
  }
}

TEST(PuzzleForCodeScreen, EntryMessagesThenGivingUp) {
  Session session("012345a\n0123455\n123\n0123456\n");
  RandomEngine engine = seeded_engine(1);
  // The first three entries each bring their own message and a new prompt. The fourth is valid,
  // but a limit of 0 attempts leaves no puzzle to find, and giving up still ends the screen as
  // Finished.
  EXPECT_EQ(run_puzzle_for_code(session.console, engine, 0), ScreenEnd::Finished);
  EXPECT_EQ(session.streams->output, CODE_PROMPT + "密碼格式不正確！請只輸入數字。\n" +
                                         CODE_PROMPT + "密碼格式不正確！每個數字必須不同。\n" +
                                         CODE_PROMPT + "密碼格式不正確！需要 7 個不同的數字。\n" +
                                         CODE_PROMPT + "無法為此密碼生成合適的題目\n");
}

TEST(PuzzleForCodeScreen, QuitWordEndsTheScreenAsQuit) {
  // The capital letter shows that the quit word is accepted in either case.
  Session session("Q\n");
  RandomEngine engine = seeded_engine(1);
  EXPECT_EQ(run_puzzle_for_code(session.console, engine, 10), ScreenEnd::Quit);
  EXPECT_EQ(session.streams->output, CODE_PROMPT);
}

// The statement of a random puzzle, typed back into the manual screen, gives its own answer.
TEST(RandomPuzzleScreen, StatementSolvesBackToItsAnswer) {
  Session session("");
  RandomEngine engine = seeded_engine(77);
  EXPECT_EQ(run_random_puzzle(session.console, engine), ScreenEnd::Finished);
  // Groups 1 to 4 capture the guesses of A to D and group 5 the answer. `regex_match` must cover
  // the entire output, so extra text before or after the statement fails the test.
  const std::regex statement(
      "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n"
      "現有四人猜測密碼，A 猜 ([0-9]{7}), B 猜 ([0-9]{7}), C 猜 ([0-9]{7}), D 猜 ([0-9]{7})。\n"
      "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n"
      "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n"
      "\n答案: ([0-9]{7})\n");
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(session.streams->output, parts, statement))
      << session.streams->output;

  Session solving(parts[1].str() + "\n" + parts[2].str() + "\n" + parts[3].str() + "\n" +
                  parts[4].str() + "\n");
  EXPECT_EQ(run_manual_solve(solving.console), ScreenEnd::Finished);
  const std::string& output = solving.streams->output;
  // The output also holds the prompts, so the answer line is searched for rather than compared
  // whole.
  EXPECT_NE(output.find("唯一可能的密碼是: " + parts[5].str() + "\n"), std::string::npos);
}

}  // namespace
}  // namespace safe_puzzle
