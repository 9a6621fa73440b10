// The explanation texts and the play screen, driven in memory through the console seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/play.hpp"
#include "console/session.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "memory_console.hpp"
#include "oracle.hpp"
#include "play/hint_text.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/explain.hpp"
#include "reasoning/reasoning.hpp"
#include "text/explanation.hpp"
#include "text/play_text.hpp"
#include "text/reasoning_text.hpp"
#include "text/statement.hpp"

namespace safe_puzzle {
namespace {

using testing::code_of;

// Labels count like spreadsheet columns, with no zero letter: 26 single letters cover 0 to 25, the
// 26 * 26 = 676 pairs cover 26 to 701, and 702 is the first with three letters.
TEST(GuessLabel, LettersThenPairsOfLetters) {
  EXPECT_EQ(guess_label(0), "A");
  EXPECT_EQ(guess_label(3), "D");
  EXPECT_EQ(guess_label(25), "Z");
  EXPECT_EQ(guess_label(26), "AA");
  EXPECT_EQ(guess_label(27), "AB");
  EXPECT_EQ(guess_label(701), "ZZ");
  EXPECT_EQ(guess_label(702), "AAA");
}

// The marks stand under the digits they point at, also after a longer label.
TEST(MarkedGuess, MarksStandUnderTheirDigits) {
  // Bit i of the mask stands for place i + 1, so 0b0010100 (bits 2 and 4) is places 3 and 5. The
  // first mark is indented by the label's width plus its place: 3 + 2 = 5 columns here, but 4 + 0
  // = 4 below, where "AA: " is one column wider.
  EXPECT_EQ(marked_guess_text(0, code_of("8925407"), 0b0010100),
            "A: 8925407  第 3、5 位\n"
            "     ^ ^\n");
  EXPECT_EQ(marked_guess_text(26, code_of("0123456"), 0b1000001),
            "AA: 0123456  第 1、7 位\n"
            "    ^     ^\n");
}

TEST(ExplanationText, EachOutcome) {
  // These guesses leave only 0123456. A, for example, shares its 2 at place 3 and its 4 at place
  // 5, and matches nowhere else.
  const std::vector<Guess> unique{code_of("8925407"), code_of("0491236"), code_of("9463852"),
                                  code_of("2193580")};
  EXPECT_EQ(explanation_text(explain_guesses(unique), unique),
            "每個猜測中位置正確的兩個數字：\n"
            "A: 8925407  第 3、5 位\n"
            "     ^ ^\n"
            "B: 0491236  第 1、7 位\n"
            "   ^     ^\n"
            "C: 9463852  第 4、6 位\n"
            "      ^ ^\n"
            "D: 2193580  第 2、4 位\n"
            "    ^ ^\n");
  // A code's digits all differ, so 1111111 can be right at one place at most, never at two. That
  // guess alone rules out every code, and the text names it without the other four.
  const std::vector<Guess> none{code_of("1506789"), code_of("6384017"), code_of("1111111"),
                                code_of("4325798"), code_of("3780465")};
  EXPECT_EQ(explanation_text(explain_guesses(none), none),
            "光是以下 1 個猜測就已找不到符合的密碼，可能有輸入錯誤：\n"
            "C: 1111111\n");
  // With 1111111 gone it takes all four remaining guesses to leave no code. Labels follow the list
  // passed in, so 4325798, which was D above, is C here.
  const std::vector<Guess> none_of_four{none[0], none[1], none[3], none[4]};
  EXPECT_EQ(explanation_text(explain_guesses(none_of_four), none_of_four),
            "光是以下 4 個猜測就已找不到符合的密碼，可能有輸入錯誤：\n"
            "A: 1506789\n"
            "B: 6384017\n"
            "C: 4325798\n"
            "D: 3780465\n");
  // Equal guesses add no constraint to one another, so many codes fit. The expected count comes
  // from the brute-force search, which keeps it independent of the code under test.
  const std::vector<Guess> several(CLASSIC_SIZE.people, code_of("0123456"));
  EXPECT_EQ(explanation_text(explain_guesses(several), several),
            "符合所有猜測的密碼共有 " + std::to_string(testing::brute_force_all(several).size()) +
                " 個。\n");
}

// The puzzle of the README: its only answer is 0123456.
Puzzle readme_puzzle() {
  Puzzle puzzle;
  puzzle.code = code_of("0123456");
  puzzle.guesses = {code_of("8925407"), code_of("0491236"), code_of("9463852"), code_of("2193580")};
  return puzzle;
}

constexpr std::uint64_t SEED = 20261215;

// Written out by hand, not built from the text functions, so a change of wording shows up as a
// failure. The first line repeats SEED and the story repeats the guesses of readme_puzzle(), so
// these must change together.
const std::string INTRO =
    "種子：20261215\n"
    "難度：極難\n"
    "\nPelto 的私人保險箱密碼為 7 個不同的數字。\n"
    "現有四人猜測密碼，A 猜 8925407, B 猜 0491236, C 猜 9463852, D 猜 2193580。\n"
    "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"\n"
    "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？\n";
// Expected before every read, including one that fails or meets the end of input.
const std::string PROMPT = "\n請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：\n";
// A hint first points at its first, then gives it whole.
const std::string HINT_1 =
    "\n提示：用「數位置」：數一數猜對的位置：B 在第 2 和第 3 位猜的 4 和 9 相鄰，不會都對。再輸入 "
    "h 看完整的一步。\n";
// The 9 comes from 4 places that take one right guess each, plus 3 places where two guesses agree:
// 4 + 6 = 10, less 1 for B's clash. That is 1 above the 8 needed, so places 2 and 3, with at most
// 3, must hold at least 2. A 4 at place 3 matches nobody there and bars the 4 at place 2, leaving
// at most 1.
const std::string HINT_2 =
    "\n提示：步驟 1（數位置）：4 人各猜對 2 位，共 8 個，分在 7 "
    "位上，而一位上只有猜同一數字的人能一起猜對。只有第 2 位 B 和 C 都猜 4，第 3 位 B 和 D 都猜 "
    "9，第 4 位 C 和 D 都猜 3；B 在第 2 位猜 4、在第 3 位猜 9，兩位相鄰，B 不會都對，所以第 2 和第 "
    "3 位合起來最多有 3 人猜對，不是 4 人。於是最多容得下 9 個，只比 8 多 1：第 2 和第 3 "
    "位合起來至少有 2 人猜對，所以第 3 位不是 4；第 4 位至少有 1 "
    "人猜對，是那裡有人猜的數字之一；第 1、5、6 和 7 位都可能沒人猜對。\n";
// The result is dereferenced unchecked, so the puzzle must have a single answer and thus a path.
// ANSWER is built from this constant and must stay below it, since namespace-scope objects in a
// file are initialised in order of definition.
const ReasoningPath README_PATH = *reason_out(readme_puzzle().guesses);
// Giving up: the whole path, its grade, then the answer.
const std::string ANSWER = path_text(README_PATH) + "\n答案: 0123456\n";

std::string repeated(const std::string& line, int times) {
  std::string lines;
  for (int time = 0; time < times; ++time) {
    lines += line;
  }
  return lines;
}

// Both rungs of every step in turn, then the answer, which ends the game.
std::string all_hints() {
  constexpr Language CHINESE = Language::TraditionalChinese;
  std::string hints;
  // Each step takes two prompts, one for the pointer and one for the whole step, and the answer
  // takes one more: n steps need 2n + 1 hint words. Steps are numbered from 1, hence index + 1.
  for (std::size_t index = 0; index < README_PATH.steps.size(); ++index) {
    const Step& step = README_PATH.steps[index];
    hints += PROMPT + "\n提示：" + hint_pointer_text(step, CHINESE) + "再輸入 h 看完整的一步。\n";
    hints += PROMPT + "\n提示：" + hint_step_head(HintedStep{index + 1, step, {}, {}}, CHINESE) +
             step_body(step, CHINESE, Detail::Brief);
  }
  return hints + PROMPT + "\n提示：推理的步驟都已給過。\n\n答案: 0123456\n";
}

// The tries include the right code itself, so four wrong codes and then the right one make 5. Each
// rung counts as a hint: one step given whole is 2.
std::string congratulation(int tries, int hints) {
  return "\n恭喜！0123456 正是保險箱的密碼。您猜了 " + std::to_string(tries) + " 次，用了 " +
         std::to_string(hints) + " 個提示。\n";
}

// The streams are shared with the console, so a test can set limits on them before run() and still
// read the output and errors after the console is gone.
struct PlayRun {
  std::shared_ptr<MemoryStreams> streams = std::make_shared<MemoryStreams>();

  explicit PlayRun(std::string input) { streams->input = std::move(input); }

  // The lambda's 0 is the status of a game that ends normally. Failures are expected as
  // FAILURE_STATUS from run_session, not through this return.
  int run(const Puzzle& puzzle = readme_puzzle(), std::uint64_t seed = SEED) const {
    Console console = memory_console(streams);
    return run_session(console, [&] {
      run_play(console, puzzle, seed);
      return 0;
    });
  }
};

TEST(PlayScreen, SessionsTypedInFull) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string errors;
    std::string after_intro;  // the whole output after the seed line and the story
  };
  // Length is judged before content: "hh" gets this message, not the one about digits, and so does
  // an empty line.
  const std::string wrong_length = "密碼格式不正確！需要 7 個不同的數字。\n";
  // A verdict lists only the guesses that the code does not fit. 0193457 matches B at places 1 and
  // 3, two places apart, so B goes unmentioned, while D matches at 2, 3 and 4. In the case with
  // every step, the leading H and 2n further hint words make the 2n + 1 presses that end the game,
  // so the final q draws no prompt.
  const Case cases[] = {
      {"right code at once", "0123456\n", 0, "", PROMPT + congratulation(1, 0)},
      {"right code between blanks", " \u30000123456 \r\n", 0, "", PROMPT + congratulation(1, 0)},
      {"right code in full-width digits, as an input method types them", "０１２３４５６\n", 0, "",
       PROMPT + congratulation(1, 0)},
      {"each way of not fitting, then the right code",
       "1234567\n0193457\n0293457\n0123458\n0123456\n", 0, "",
       PROMPT + "\n密碼 1234567 不正確：\n" +
           "A 猜 8925407：只有 1 個數字在正確的位置（第 7 位），應有 2 個。\n" +
           "B 猜 0491236：沒有任何數字在正確的位置，應有 2 個。\n" +
           "C 猜 9463852：沒有任何數字在正確的位置，應有 2 個。\n" +
           "D 猜 2193580：只有 1 個數字在正確的位置（第 5 位），應有 2 個。\n" + PROMPT +
           "\n密碼 0193457 不正確：\n" +
           "D 猜 2193580：有 3 個數字在正確的位置（第 2、3、4 位），應只有 2 個。\n" + PROMPT +
           "\n密碼 0293457 不正確：\n" +
           "D 猜 2193580：在正確位置的 2 個數字相鄰（第 3、4 位），但它們不應相鄰。\n" + PROMPT +
           "\n密碼 0123458 不正確：\n" +
           "B 猜 0491236：只有 1 個數字在正確的位置（第 1 位），應有 2 個。\n" + PROMPT +
           congratulation(5, 0)},
      {"every step in two rungs, then the answer ends the game",
       "H\n" + repeated("h\n", 2 * static_cast<int>(README_PATH.steps.size())) + "q\n", 0, "",
       all_hints()},
      {"two hints, then the right code", "h\nH\n0123456\n", 0, "",
       PROMPT + HINT_1 + PROMPT + HINT_2 + PROMPT + congratulation(1, 2)},
      {"the quit word in upper case", "Q\n", 0, "", PROMPT + ANSWER},
      {"end of input at the prompt", "", 0, "", PROMPT + ANSWER},
      {"end of input after a wrong code", "0123458", 0, "",
       PROMPT + "\n密碼 0123458 不正確：\n" +
           "B 猜 0491236：只有 1 個數字在正確的位置（第 1 位），應有 2 個。\n" + PROMPT + ANSWER},
      {"invalid entries get the code entry's messages", "012345a\n0123455\n123\n\nhh\n１２３\nq\n",
       0, "",
       PROMPT + "密碼格式不正確！請只輸入數字。\n" + PROMPT +
           "密碼格式不正確！每個數字必須不同。\n" + PROMPT + wrong_length + PROMPT + wrong_length +
           PROMPT + wrong_length + PROMPT + wrong_length + PROMPT + ANSWER},
      {"invalid UTF-8 is a failed read", "h\n\xFF\n0123456\n", FAILURE_STATUS,
       "讀取密碼失敗: input is not valid UTF-8\n", PROMPT + HINT_1 + PROMPT},
  };
  for (const Case& c : cases) {
    PlayRun session(c.input);
    EXPECT_EQ(session.run(), c.status) << c.name;
    EXPECT_EQ(session.streams->output, INTRO + c.after_intro) << c.name;
    EXPECT_EQ(session.streams->errors, c.errors) << c.name;
  }
}

TEST(PlayScreen, FailedReadOrWriteEndsWithTheReport) {
  PlayRun read_fails("h\n0123456\n");
  // One line is read before the error: "h" gets its hint, the second prompt is written, and the
  // right code is never reached.
  read_fails.streams->lines_before_read_error = 1;
  EXPECT_EQ(read_fails.run(), FAILURE_STATUS);
  EXPECT_EQ(read_fails.streams->output, INTRO + PROMPT + HINT_1 + PROMPT);
  EXPECT_EQ(read_fails.streams->errors, "讀取密碼失敗: simulated read error\n");

  // At the quit word and at the end of input alike, the answer is written like anything else.
  for (const char* input : {"", "q\n"}) {
    PlayRun write_fails(input);
    // One byte short of the full output. The expected text stops after the prompt, so the answer
    // must go out in a single write that leaves nothing behind when it is refused.
    write_fails.streams->output_capacity = INTRO.size() + PROMPT.size() + ANSWER.size() - 1;
    EXPECT_EQ(write_fails.run(), FAILURE_STATUS);
    EXPECT_EQ(write_fails.streams->output, INTRO + PROMPT);
    EXPECT_EQ(write_fails.streams->errors, "寫入標準輸出 (stdout) 失敗: simulated write error\n");
  }
}

// A puzzle with no single answer has no path: playing it is the program's failure, reported,
// in every build (the release build has no precondition checks to stop it sooner).
TEST(PlayScreen, APuzzleWithoutOneAnswerFailsWithAReport) {
  Puzzle several = readme_puzzle();
  several.guesses[3] = several.guesses[2];  // leaves more codes than one
  Puzzle wrong_code = readme_puzzle();
  // Well formed, with seven different digits, but not the code that the guesses lead to.
  wrong_code.code = {6, 5, 4, 3, 2, 1, 0};  // the guesses' answer is another
  for (const Puzzle& puzzle : {several, wrong_code}) {
    PlayRun session("q\n");
    EXPECT_EQ(session.run(puzzle), FAILURE_STATUS);
    // Not even the story may appear, so the puzzle has to be checked before the first write.
    EXPECT_EQ(session.streams->output, "");
    EXPECT_EQ(session.streams->errors, "無法繼續執行: 要玩的題目沒有唯一的答案\n");
  }
}

// Whatever the player types, the code shows first in the answer or in the congratulation:
// never in the story, a hint, a message or the verdict on a wrong code.
TEST(PlayScreen, TheCodeShowsOnlyOnceFoundOrGivenUp) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    RandomEngine engine = seeded_engine(seed);
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    const std::string code = digits_to_string(puzzle.code);
    // Two hints here and up to six below make at most 8 presses. A path of three steps or fewer is
    // used up by then, as it needs 2 * 3 + 1 = 7.
    std::string input = "h\nh\n";
    for (int wrong = 0; wrong < 6; ++wrong) {
      const Code other = random_code(engine, CLASSIC_SIZE.digits);
      // A random code that happens to be the answer would end the game early, so it is left out.
      if (other != puzzle.code) {
        input += digits_to_string(other) + "\nh\n";
      }
    }
    input += "abcdefg\n" + code.substr(0, 6) + "\n";
    const bool found = seed % 2 == 0;
    const bool at_end_of_input = seed % 3 == 0;
    // Even seeds find the code, odd multiples of 3 run out of input, and the rest type q: seed 2
    // solves, 3 ends, 1 quits.
    input += found ? code + "\n" : at_end_of_input ? "" : "q\n";
    PlayRun session(input);
    EXPECT_EQ(session.run(puzzle, seed), 0);
    const std::string& output = session.streams->output;
    // A short path runs out of hints first: then the last hint reveals the answer.
    const std::string congratulated = "\n恭喜！" + code + " 正是保險箱的密碼。";
    const std::string answered = answer_text(puzzle.code);
    const std::size_t by_answer = output.find(answered);
    // When the hints have already shown the answer, the right code typed later is no longer read
    // as a try, so the answer's text is the one to look for even if found is true.
    const std::string& reveal = found && by_answer == std::string::npos ? congratulated : answered;
    const std::size_t revealed = output.find(reveal);
    ASSERT_NE(revealed, std::string::npos) << seed;
    // The first occurrence of the code in the whole output must be the one inside the reveal. The
    // reveal opens with other text, so the code's own offset within it is added. The assertion
    // above must come first, since adding to npos would wrap around.
    EXPECT_EQ(output.find(code), revealed + reveal.find(code)) << seed << "\n" << output;
  }
}

}  // namespace
}  // namespace safe_puzzle
