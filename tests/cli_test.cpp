// The command line in memory: argument parsing, the ordered batch, and whole commands through
// the console seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <limits>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "cli/batch.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/progress.hpp"
#include "cli/puzzle_batches.hpp"
#include "cli/run_command_line.hpp"
#include "generate/puzzles.hpp"
#include "generate/random_code.hpp"
#include "memory_console.hpp"
#include "oracle.hpp"
#include "puzzle/digits.hpp"
#include "puzzle/rules.hpp"
#include "puzzle/sizes.hpp"
#include "reasoning/reasoning.hpp"
#include "text/json_lines.hpp"
#include "text/json_string.hpp"

namespace safe_puzzle {
namespace {

using testing::brute_force_solve;
using testing::code_of;

// Stands for the number of jobs used when --jobs is absent. It differs from the values the cases
// pass, 1 and 256, so a default that is mixed up with a given value shows.
constexpr unsigned DEFAULT_JOBS = 3;

Command parse(const std::vector<std::string>& arguments) {
  return parse_command_line(arguments, DEFAULT_JOBS);
}

// Two kinds of request carry a batch, and the tests read either through here. Another command is
// reported by its index in the variant, and an empty batch comes back so that the test can go on.
BatchRequest batch_of(const Command& command) {
  if (const auto* random = std::get_if<RandomRequest>(&command)) {
    return random->batch;
  }
  if (const auto* for_code = std::get_if<ForCodeRequest>(&command)) {
    return for_code->batch;
  }
  ADD_FAILURE() << "not a batch: " << command.index();
  return {};
}

// The first line of a usage error's report: what is wrong.
std::string usage_complaint(const Command& command) {
  // `error` points into `command`, which outlives this call. The report's second line, the hint on
  // where to find help, is cut off; the tests that care about it compare the whole report.
  const auto* error = std::get_if<UsageError>(&command);
  if (error == nullptr) {
    ADD_FAILURE() << "not a usage error: " << command.index();
    return {};
  }
  return error->report.substr(0, error->report.find('\n'));
}

TEST(CommandLine, BatchOptionsAndTheirDefaults) {
  // The largest 64-bit value must be accepted in full, as a seed and as a count; the case just
  // past the range is among the malformed values.
  constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::vector<std::string> arguments;
    std::uint64_t count;
    std::optional<std::uint64_t> seed;
    unsigned jobs;
    bool json;
  };
  // Leading zeros do not make a number octal or invalid: "007" is 7. Options may stand before or
  // after for-code's code.
  const Case cases[] = {
      {{"random"}, 1, std::nullopt, DEFAULT_JOBS, false},
      {{"random", "--count", "5", "--seed", "18446744073709551615", "--jobs", "256", "--json"},
       5,
       MAX,
       256,
       true},
      {{"random", "--count=007", "--seed=0", "--jobs=1"}, 7, 0, 1, false},
      // White space around a value goes, as around a typed line; the last of an option counts.
      {{"random", "--seed", "\u3000 12\t", "--count", "2", "--count", "9"},
       9,
       12,
       DEFAULT_JOBS,
       false},
      {{"for-code", "--json", "0123456", "--count", "18446744073709551615"},
       MAX,
       std::nullopt,
       DEFAULT_JOBS,
       true},
  };
  for (const Case& c : cases) {
    const BatchRequest batch = batch_of(parse(c.arguments));
    EXPECT_EQ(batch.count, c.count) << c.arguments[1];
    EXPECT_EQ(batch.seed, c.seed) << c.arguments[1];
    EXPECT_EQ(batch.jobs, c.jobs) << c.arguments[1];
    EXPECT_EQ(batch.json, c.json) << c.arguments[1];
  }
  // The code itself is trimmed like an option's value, of plain spaces and of the ideographic
  // space U+3000.
  const auto for_code = std::get<ForCodeRequest>(parse({"for-code", " 0123456\u3000"}));
  EXPECT_EQ(for_code.code, code_of("0123456"));
}

TEST(CommandLine, SolveTakesAnyNumberOfGuesses) {
  const auto one = std::get<SolveRequest>(parse({"solve", "0123456"}));
  EXPECT_EQ(one.guesses, std::vector<Guess>{code_of("0123456")});
  EXPECT_FALSE(one.all || one.json);
  // Flags may stand before and after the guesses, and five guesses show that the count is not tied
  // to the four of a classic puzzle.
  const auto five = std::get<SolveRequest>(
      parse({"solve", "--all", "0123456", "1234567", "2345678", "3456789", "4567890", "--json"}));
  EXPECT_EQ(five.guesses.size(), 5U);
  EXPECT_TRUE(five.all && five.json);
}

TEST(CommandLine, ExplainIsSolvesAndPlayTakesASeedAlone) {
  const auto plain = std::get<SolveRequest>(parse({"solve", "0123456"}));
  EXPECT_FALSE(plain.explain);
  const auto explained = std::get<SolveRequest>(parse({"solve", "--explain", "0123456", "--all"}));
  EXPECT_TRUE(explained.explain && explained.all);
  EXPECT_EQ(std::get<PlayRequest>(parse({"play"})).seed, std::nullopt);
  EXPECT_EQ(std::get<PlayRequest>(parse({"play", "--seed", "\u3000 7 ", "--seed=42"})).seed, 42U);
  // "-1" is taken as the value of --seed and refused as a number, not reported as an unknown
  // option, although it begins with a dash.
  EXPECT_EQ(usage_complaint(parse({"play", "--seed", "-1"})),
            "safe-puzzle: --seed 的值「-1」不是十進位的非負整數");
  // An option known to one subcommand is unknown to another: --jobs belongs to the batches and
  // --explain to `solve`.
  EXPECT_EQ(usage_complaint(parse({"play", "--jobs", "2"})), "safe-puzzle: 不認識的選項「--jobs」");
  EXPECT_EQ(usage_complaint(parse({"random", "--explain"})),
            "safe-puzzle: 不認識的選項「--explain」");
  EXPECT_EQ(usage_complaint(parse({"solve", "--explain=no", "0123456"})),
            "safe-puzzle: 選項 --explain 不接受值");
}

// --lang reaches every subcommand's request and help, the last one given counting; the
// program's own help has none.
TEST(CommandLine, TheLanguageReachesEveryRequest) {
  constexpr Language ENGLISH = Language::English;
  EXPECT_EQ(std::get<SolveRequest>(parse({"solve", "0123456", "--lang", "en"})).language, ENGLISH);
  EXPECT_EQ(std::get<SolveRequest>(parse({"solve", "0123456"})).language,
            Language::TraditionalChinese);
  EXPECT_EQ(std::get<RandomRequest>(parse({"random", "--lang=en"})).batch.language, ENGLISH);
  EXPECT_EQ(
      std::get<ForCodeRequest>(parse({"for-code", "--lang", " en ", "0123456"})).batch.language,
      ENGLISH);
  EXPECT_EQ(std::get<PlayRequest>(parse({"play", "--lang", "zh-Hant", "--lang", "en"})).language,
            ENGLISH);
  EXPECT_EQ(std::get<PlayRequest>(parse({"play", "--lang", "en", "--lang", "zh-Hant"})).language,
            Language::TraditionalChinese);
  // Here --lang comes after --help, and the help is still in English, so reading cannot stop at
  // --help.
  const auto help = std::get<HelpRequest>(parse({"for-code", "--help", "--lang", "en"}));
  EXPECT_EQ(help.topic, Subcommand::ForCode);
  EXPECT_EQ(help.language, ENGLISH);
  EXPECT_EQ(std::get<HelpRequest>(parse({"--help"})).language, Language::TraditionalChinese);
  // Names of languages are matched by case: "en" works and "EN" does not.
  EXPECT_EQ(usage_complaint(parse({"solve", "0123456", "--lang", "EN"})),
            "safe-puzzle: --lang 的值「EN」不是語言（可用 zh-Hant、en）");
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  // Help is given even when other arguments are wrong, such as an unknown option, a guess of three
  // digits or a count of zero. The topic is the subcommand if one was named, and the program's own
  // help if not.
  EXPECT_EQ(std::get<HelpRequest>(parse({"-h"})).topic, PROGRAM_HELP);
  EXPECT_EQ(std::get<HelpRequest>(parse({"--bogus", "--help"})).topic, PROGRAM_HELP);
  EXPECT_EQ(std::get<HelpRequest>(parse({"solve", "123", "--help"})).topic, Subcommand::Solve);
  EXPECT_EQ(std::get<HelpRequest>(parse({"for-code", "-h", "--count", "0"})).topic,
            Subcommand::ForCode);
  EXPECT_EQ(std::get<HelpRequest>(parse({"play", "--seed", "x", "-h"})).topic, Subcommand::Play);
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(parse({"--version"})));
}

TEST(CommandLine, MalformedValuesAreUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    std::string complaint;
  };
  // Where a bad byte precedes digits, the literal is split in two: a hex escape takes in every hex
  // digit after it, so "\xff123456" in one piece would be a single escape. That text is seven
  // bytes, the length wanted, and so gets the complaint about digits, while a lone bad byte gets
  // the one about length.
  const Case cases[] = {
      // Beyond 2^64 by far: the overflow is caught, not wrapped.
      {{"random", "--seed", "99999999999999999999999"},
       "safe-puzzle: --seed 的值「99999999999999999999999」太大（最大為 18446744073709551615）"},
      {{"random", "--count", "1e3"}, "safe-puzzle: --count 的值「1e3」不是十進位的非負整數"},
      {{"random", "--jobs", " "}, "safe-puzzle: --jobs 的值「 」不是十進位的非負整數"},
      {{"random", "--jobs", "１"}, "safe-puzzle: --jobs 的值「１」不是十進位的非負整數"},
      // Bytes that are not UTF-8 are judged by their count, and not echoed.
      {{"solve", "\xff"}, "safe-puzzle: 第 1 個猜測：輸入不合法，必須為 4 到 10 個數字"},
      {{"solve", "0123456",
        "\xff"
        "123456"},
       "safe-puzzle: 第 2 個猜測：輸入不合法，請只輸入數字。"},
      {{"for-code",
        "\xff"
        "123456"},
       "safe-puzzle: 密碼：密碼格式不正確！請只輸入數字。"},
      // The first offending character decides, as at the menu's prompts.
      {{"solve", "11abcde"}, "safe-puzzle: 第 1 個猜測「11abcde」：輸入不合法，不能有重複的數字。"},
      {{"random", "--seed"}, "safe-puzzle: 選項 --seed 需要一個值"},
      {{"--version=2"}, "safe-puzzle: 選項 --version 不接受值"},
      {{"solve", "0123456", "random"},
       "safe-puzzle: 第 2 個猜測「random」：輸入不合法，必須為 7 個數字"},
      {{"random", "solve"}, "safe-puzzle: 多餘的參數「solve」"},
      // A lone "-" is no option: a value like any other.
      {{"random", "-"}, "safe-puzzle: 多餘的參數「-」"},
      {{"-"}, "safe-puzzle: 不認識的子命令「-」"},
      {{"-x", "random"}, "safe-puzzle: 不認識的選項「-x」"},
      {{"", "random"}, "safe-puzzle: 不認識的子命令「」"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usage_complaint(parse(c.arguments)), c.complaint) << c.arguments.back();
  }
}

// Written with "=", a flag is given a value and an option an empty one: neither is taken as
// meant, whatever the value (CLI11 alone would read "--json=true" as "--json" and "--count= 2"
// as "--count 2").
TEST(CommandLine, AFlagTakesNoValueAndAnOptionNoEmptyOne) {
  struct Case {
    std::vector<std::string> arguments;
    std::string report;
  };
  // These tests compare the whole report, so the hint counts as well. It names the help of the
  // subcommand that was called, or the program's own when the fault came before any subcommand.
  const std::string solve_help = "請執行「safe-puzzle solve --help」查看用法。\n";
  const std::string random_help = "請執行「safe-puzzle random --help」查看用法。\n";
  const Case cases[] = {
      {{"solve", "--json=true", "0123456"}, "safe-puzzle: 選項 --json 不接受值\n" + solve_help},
      {{"solve", "--json=1", "0123456"}, "safe-puzzle: 選項 --json 不接受值\n" + solve_help},
      {{"solve", "0123456", "--json=false"}, "safe-puzzle: 選項 --json 不接受值\n" + solve_help},
      {{"solve", "--json=", "0123456"}, "safe-puzzle: 選項 --json 不接受值\n" + solve_help},
      {{"solve", "--all=true", "0123456"}, "safe-puzzle: 選項 --all 不接受值\n" + solve_help},
      {{"solve", "--all=", "0123456"}, "safe-puzzle: 選項 --all 不接受值\n" + solve_help},
      {{"solve", "--explain=true", "0123456"},
       "safe-puzzle: 選項 --explain 不接受值\n" + solve_help},
      {{"solve", "--help=true"}, "safe-puzzle: 選項 --help 不接受值\n" + solve_help},
      {{"--help=true"},
       "safe-puzzle: 選項 --help 不接受值\n請執行「safe-puzzle --help」查看用法。\n"},
      {{"--version=true"},
       "safe-puzzle: 選項 --version 不接受值\n請執行「safe-puzzle --help」查看用法。\n"},
      {{"random", "--json=true"}, "safe-puzzle: 選項 --json 不接受值\n" + random_help},
      {{"random", "--count=", "2"}, "safe-puzzle: 選項 --count 需要一個值\n" + random_help},
      {{"random", "--seed=", "7"}, "safe-puzzle: 選項 --seed 需要一個值\n" + random_help},
      {{"random", "--jobs="}, "safe-puzzle: 選項 --jobs 需要一個值\n" + random_help},
      {{"for-code", "0123456", "--seed=", "7"},
       "safe-puzzle: 選項 --seed 需要一個值\n請執行「safe-puzzle for-code --help」查看用法。\n"},
      {{"play", "--seed="},
       "safe-puzzle: 選項 --seed 需要一個值\n請執行「safe-puzzle play --help」查看用法。\n"},
      // The end of options is not a value.
      {{"random", "--seed", "--"}, "safe-puzzle: 選項 --seed 需要一個值\n" + random_help},
      {{"random", "--difficulty", "--"},
       "safe-puzzle: 選項 --difficulty 需要一個值\n" + random_help},
  };
  for (const Case& c : cases) {
    const Command command = parse(c.arguments);
    const auto* error = std::get_if<UsageError>(&command);
    // An ASSERT, since the next line reads through the pointer. If the command was accepted, the
    // test stops here with the argument at fault.
    ASSERT_NE(error, nullptr) << c.arguments[1];
    EXPECT_EQ(error->report, c.report) << c.arguments[1];
  }
  // After "--" they are values like any other.
  EXPECT_EQ(usage_complaint(parse({"solve", "0123456", "--", "--json=true"})),
            "safe-puzzle: 第 2 個猜測「--json=true」：輸入不合法，必須為 7 個數字");
  // The same "=" form with a value in it is still accepted, so the refusals above concern the
  // empty value and not the way of writing it.
  EXPECT_EQ(std::get<RandomRequest>(parse({"random", "--count=2", "--seed=7"})).batch.count, 2U);
}

// "--" ends the options wherever it stands, after values too; a second one is a value.
TEST(CommandLine, WhatFollowsTheMarkIsValues) {
  const auto solve = std::get<SolveRequest>(parse({"solve", "0123456", "--", "1234567"}));
  EXPECT_EQ(solve.guesses, (std::vector<Guess>{code_of("0123456"), code_of("1234567")}));
  // Only the first "--" is the mark. The second is read as guess 2 and fails because it is not 7
  // digits long.
  EXPECT_EQ(usage_complaint(parse({"solve", "0123456", "--", "--", "1234567"})),
            "safe-puzzle: 第 2 個猜測「--」：輸入不合法，必須為 7 個數字");
  EXPECT_EQ(usage_complaint(parse({"solve", "0123456", "--", "1234567", "--json"})),
            "safe-puzzle: 第 3 個猜測「--json」：輸入不合法，必須為 7 個數字");
  EXPECT_EQ(usage_complaint(parse({"solve", "0123456", "--", "--help"})),
            "safe-puzzle: 第 2 個猜測「--help」：輸入不合法，必須為 7 個數字");
  EXPECT_EQ(std::get<ForCodeRequest>(parse({"for-code", "--seed", "3", "--", "0123456"})).code,
            code_of("0123456"));
  EXPECT_EQ(usage_complaint(parse({"random", "--seed", "3", "--", "5"})),
            "safe-puzzle: 多餘的參數「5」");
  // After the mark even "solve" no longer names a subcommand, though the same word without the
  // mark before it would.
  EXPECT_EQ(usage_complaint(parse({"--", "solve", "0123456"})),
            "safe-puzzle: 不認識的子命令「solve」");
  EXPECT_EQ(usage_complaint(parse({"--"})), "safe-puzzle: 缺少子命令");
}

// The size of every subcommand that makes puzzles: --digits (seven when not given), --people
// (the size's default when not given), for-code's from its code; a size that cannot be is
// refused naming the ones that can.
TEST(CommandLine, TheSizeComesFromDigitsAndPeopleOrTheCode) {
  struct Case {
    std::vector<std::string> arguments;
    Size size;
  };
  // Without --people the size's default applies: 2 people for 4 digits, 3 for 5 and for 6, and 7
  // for 10. Giving --people alone leaves the digits at seven. For for-code the length comes from
  // the code, and --digits may repeat it.
  const Case cases[] = {
      {{"random"}, CLASSIC_SIZE},
      {{"random", "--digits", "4"}, {4, 2}},
      {{"random", "--digits", "5"}, {5, 3}},
      {{"random", "--digits=6"}, {6, 3}},
      {{"random", "--digits", " 10 ", "--people", "10"}, {10, 10}},
      {{"random", "--people", "7"}, {7, 7}},
      {{"random", "--digits", "9", "--digits", "8", "--people", "5"}, {8, 5}},  // the last counts
      {{"play", "--digits", "4", "--people", "3"}, {4, 3}},
      {{"play", "--people", "5"}, {7, 5}},
      {{"for-code", "0123"}, {4, 2}},
      {{"for-code", "9876543210"}, {10, 7}},
      {{"for-code", "012345", "--digits", "6", "--people", "4"}, {6, 4}},
  };
  for (const Case& c : cases) {
    const Command command = parse(c.arguments);
    // `play` holds its size directly, while random and for-code hold it in their batch, so the two
    // are read from different places.
    const Size size = std::holds_alternative<PlayRequest>(command)
                          ? std::get<PlayRequest>(command).size
                          : batch_of(command).size;
    EXPECT_EQ(size, c.size) << c.arguments.back();
  }
  EXPECT_EQ(std::get<ForCodeRequest>(parse({"for-code", "\u3000012345"})).code, code_of("012345"));
}

TEST(CommandLine, ASizeThatCannotBeIsAUsageError) {
  struct Case {
    std::vector<std::string> arguments;
    std::string complaint;
  };
  // 18446744073709551620 is 2^64 + 4, so arithmetic that wrapped would read it as 4, a size that
  // works. The range for people moves with the digits: 2 to 4 for 4 digits, 3 to 5 for 5, 4 to 7
  // for 7 and 6 to 10 for 10.
  const Case cases[] = {
      {{"random", "--digits", "3"}, "--digits 的值「3」不可用（密碼可有 4 到 10 個數字）"},
      {{"play", "--digits", "11"}, "--digits 的值「11」不可用（密碼可有 4 到 10 個數字）"},
      {{"random", "--digits", "18446744073709551620"},
       "--digits 的值「18446744073709551620」不可用（密碼可有 4 到 10 個數字）"},
      {{"random", "--digits", "-4"}, "--digits 的值「-4」不是十進位的非負整數"},
      {{"random", "--digits", "4", "--people", "1"},
       "--people 的值「1」不可用（4 個數字的密碼可有 2 到 4 人）"},
      {{"random", "--digits", "4", "--people", "5"},
       "--people 的值「5」不可用（4 個數字的密碼可有 2 到 4 人）"},
      {{"play", "--digits", "10", "--people", "5"},
       "--people 的值「5」不可用（10 個數字的密碼可有 6 到 10 人）"},
      {{"random", "--people", "0"}, "--people 的值「0」不可用（7 個數字的密碼可有 4 到 7 人）"},
      {{"for-code", "01234", "--people", "2"},
       "--people 的值「2」不可用（5 個數字的密碼可有 3 到 5 人）"},
      // for-code's --digits is the length its code must have.
      {{"for-code", "01234", "--digits", "6"},
       "密碼「01234」：密碼格式不正確！需要 6 個不同的數字。"},
      {{"for-code", "0123456789a"},
       "密碼「0123456789a」：密碼格式不正確！需要 4 到 10 個不同的數字。"},
      {{"for-code", "0123", "--digits", "3"},
       "--digits 的值「3」不可用（密碼可有 4 到 10 個數字）"},
      {{"random", "--digits", "4", "--people", "5", "--lang", "en"},
       "the value “5” of --people does not work (people for 4 digits: 2 to 4)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usage_complaint(parse(c.arguments)), "safe-puzzle: " + c.complaint)
        << c.arguments.back();
  }
}

// The first guess sets the length, any from 4 to 10; a later guess of another length is a
// usage error naming both, unless it is no code at all, when it must have the first's length.
TEST(CommandLine, SolveReadsTheLengthFromItsGuesses) {
  const auto six = std::get<SolveRequest>(parse({"solve", "891735", " 517384", "721846"}));
  EXPECT_EQ(six.guesses,
            (std::vector<Guess>{code_of("891735"), code_of("517384"), code_of("721846")}));
  // The shortest and the longest code, each as a lone guess, so both ends of the range are taken.
  for (const std::string guess : {"0123", "9876543210"}) {
    EXPECT_EQ(std::get<SolveRequest>(parse({"solve", guess})).guesses,
              std::vector<Guess>{code_of(guess)});
  }
  struct Case {
    std::vector<std::string> arguments;
    std::string complaint;
  };
  // Two kinds of fault are told apart. A later guess that is a valid code of another length gets
  // the message that names both lengths. One that is no code in itself, like "01123" with its
  // repeated digit, is told the first guess's length instead.
  const Case cases[] = {
      {{"solve", "0123", "0123", "01234"},
       "第 1 個猜測有 4 個數字，第 3 個猜測卻有 5 個；每個猜測的數字個數必須相同。"},
      {{"solve", "9876543210", "0123"},
       "第 1 個猜測有 10 個數字，第 2 個猜測卻有 4 個；每個猜測的數字個數必須相同。"},
      {{"solve", "0123", "01234", "--lang", "en"},
       "Guess 1 has 4 digits but guess 2 has 5; all guesses must have one length."},
      // Not a code of its own length either: the first guess's length is what it lacks.
      {{"solve", "0123", "01x34"}, "第 2 個猜測「01x34」：輸入不合法，必須為 4 個數字"},
      {{"solve", "0123", "01123"}, "第 2 個猜測「01123」：輸入不合法，必須為 4 個數字"},
      {{"solve", "0123", "01234567891"}, "第 2 個猜測「01234567891」：輸入不合法，必須為 4 個數字"},
      {{"solve", "012"}, "第 1 個猜測「012」：輸入不合法，必須為 4 到 10 個數字"},
      {{"solve", "01234567891"}, "第 1 個猜測「01234567891」：輸入不合法，必須為 4 到 10 個數字"},
      {{"solve", "012", "--lang", "en"}, "Guess 1, “012”, must be 4 to 10 digits."},
      // The length a first guess was meant to have is counted in characters.
      {{"solve", "０１２３４"}, "第 1 個猜測「０１２３４」：輸入不合法，必須為 5 個數字"},
      {{"solve", "01234x"}, "第 1 個猜測「01234x」：輸入不合法，請只輸入數字。"},
      {{"solve", "012341"}, "第 1 個猜測「012341」：輸入不合法，不能有重複的數字。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usage_complaint(parse(c.arguments)), "safe-puzzle: " + c.complaint) << c.arguments[2];
  }
}

TEST(OrderedBatch, HandsItemsOnInOrderWithABoundedNumberAhead) {
  constexpr std::uint64_t COUNT = 300;
  constexpr unsigned JOBS = 4;
  // The counters are atomic because `make` runs on several workers at once. `order` is a plain
  // vector without a lock, so the test relies on items being handed on one at a time.
  std::atomic<std::uint64_t> started = 0;
  std::atomic<std::uint64_t> emitted = 0;
  std::atomic<std::uint64_t> most_ahead = 0;
  std::vector<std::uint64_t> order;
  run_ordered_batch(
      COUNT, JOBS,
      [&](std::uint64_t index) {
        // Items begun, this one included, less those handed on: how far the workers are ahead at
        // this moment.
        const std::uint64_t ahead = ++started - emitted;
        std::uint64_t seen = most_ahead;
        // Keeps the largest value seen without a lock. When another worker changes `most_ahead`
        // first, the exchange fails and puts the new value in `seen`; the loop then ends if that
        // is at least as large as `ahead`, and tries again if not.
        while (ahead > seen && !most_ahead.compare_exchange_weak(seen, ahead)) {
        }
        // Uneven work, so that later items are often done before earlier ones.
        std::this_thread::sleep_for(std::chrono::microseconds((index * 7919) % 500));
        return std::to_string(index);
      },
      [&](std::uint64_t index, std::string& text) {
        EXPECT_EQ(text, std::to_string(index));
        order.push_back(index);
        ++emitted;
      });
  // An ASSERT, because the loop below indexes `order` up to COUNT.
  ASSERT_EQ(order.size(), COUNT);
  for (std::uint64_t index = 0; index < COUNT; ++index) {
    EXPECT_EQ(order[index], index);
  }
  // The one item over the bound leaves room for the item being handed on, which `emitted` counts
  // only at the end of its callback.
  EXPECT_LE(most_ahead, std::uint64_t{JOBS} * ITEMS_AHEAD_PER_JOB + 1);
}

TEST(OrderedBatch, AFailedHandOnStopsTheWorkersPromptly) {
  // With a million items, workers that ran on after the failure would go far past the limit
  // checked at the end.
  constexpr unsigned JOBS = 4;
  std::atomic<std::uint64_t> made = 0;
  const auto make = [&](std::uint64_t index) {
    ++made;
    return std::to_string(index);
  };
  const auto emit = [](std::uint64_t index, std::string&) {
    // Items 0 to 4 are handed on without trouble, and item 5 ends the session as a failed write
    // would.
    if (index == 5) {
      throw SessionEnd{FAILURE_STATUS, "gone"};
    }
  };
  EXPECT_THROW(run_ordered_batch(1'000'000, JOBS, make, emit), SessionEnd);
  // The 6 are items 0 to 5, which reached the hand-on. The rest is what the workers may have made
  // ahead of them.
  EXPECT_LE(made, 6 + std::uint64_t{JOBS} * ITEMS_AHEAD_PER_JOB);
}

// Item 17 fails while item 0 is still being made: items 0 to 16 are handed on, in order, first.
TEST(OrderedBatch, AFailureToMakeAnItemComesOutAfterEveryItemBeforeIt) {
  constexpr std::uint64_t FAILING = 17;
  const auto make = [](std::uint64_t index) -> std::string {
    if (index == FAILING) {
      throw std::runtime_error("no memory left");
    }
    if (index == 0) {
      // Holds item 0 back for 50 ms so that later items, made without delay, wait for it. The
      // failure of item 17 then has to wait as well, and must neither overtake the items before it
      // nor be lost.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::to_string(index);
  };
  std::vector<std::string> emitted;
  EXPECT_THROW(
      run_ordered_batch(100, 4, make,
                        [&](std::uint64_t, std::string& text) { emitted.push_back(text); }),
      std::runtime_error);
  // Exactly 17 items, 0 to 16: none before the failure is missing, and none after it was handed
  // on.
  ASSERT_EQ(emitted.size(), FAILING);
  for (std::uint64_t index = 0; index < FAILING; ++index) {
    EXPECT_EQ(emitted[index], std::to_string(index));
  }
}

// Out of memory while the third worker starts: the two running are stopped and joined, and the
// failure comes out as any other would (a thread left unjoined would abort the program).
TEST(OrderedBatch, AFailureToStartAWorkerComesOutWithTheOthersJoined) {
  int starts = 0;
  // Stands in for the way threads are started. The third start throws before a thread exists, and
  // the others go to the real `start_thread`, so two workers are truly running when the failure
  // comes.
  const ThreadStarter start = [&](std::function<void()> work) {
    if (++starts == 3) {
      throw std::bad_alloc();
    }
    return start_thread(std::move(work));
  };
  const auto make = [](std::uint64_t index) { return std::to_string(index); };
  std::atomic<std::uint64_t> emitted = 0;
  EXPECT_THROW(run_ordered_batch(
                   1'000'000, 4, make, [&](std::uint64_t, std::string&) { ++emitted; }, start),
               std::bad_alloc);
  // The two workers may have made items by then, but none may be handed on from a batch that could
  // not start in full.
  EXPECT_EQ(emitted, 0U);
}

// The console and the buffers behind it, one pair for each test. A test can also change how the
// streams behave, as by setting `output_capacity`, or replace the console's functions. `streams`
// is declared first because `console` is built from it.
struct Streams {
  std::shared_ptr<MemoryStreams> streams = std::make_shared<MemoryStreams>();
  Console console = memory_console(streams);
};

TEST(PuzzleBatches, ACodeGivenUpOnIsSaidWithItsSeedAndStatusOne) {
  Streams text;
  // Two items with seeds from 5 on, two jobs, plain text and no grade asked for. With 0 as the
  // last argument of the calls below, both items are given up on, whatever their seeds.
  BatchRequest batch{2, 5, 2, false, std::nullopt};
  EXPECT_EQ(run_for_code_batch(text.console, code_of("0123456"), batch, 5, 0), NOT_DONE_STATUS);
  EXPECT_EQ(text.streams->output,
            "種子：5\n無法為此密碼生成合適的題目\n\n種子：6\n無法為此密碼生成合適的題目\n");
  Streams json;
  batch.json = true;
  EXPECT_EQ(run_for_code_batch(json.console, code_of("0123456"), batch, 5, 0), NOT_DONE_STATUS);
  // In JSON an item given up on still has its line, with its seed and code, an empty list of
  // guesses and no grade, so the output keeps one line for each seed.
  EXPECT_EQ(json.streams->output,
            "{\"seed\":\"5\",\"code\":\"0123456\",\"guesses\":[]}\n"
            "{\"seed\":\"6\",\"code\":\"0123456\",\"guesses\":[]}\n");
}

// A real batch, its output slowed so that it lasts past the quiet time: whenever the line says
// k/N, exactly k puzzles are out, and the batch's end clears the line.
TEST(PuzzleBatches, TheProgressLineCountsThePuzzlesAlreadyOut) {
  constexpr std::uint64_t COUNT = 30;
  Streams json;
  // A copy of the real write, taken before the member is replaced. The new function calls this
  // copy; calling `json.console.write` instead would call itself without end.
  const auto write = json.console.write;
  json.console.write = [write](std::string_view text, std::string& error) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // 30 puzzles take 1.5 s
    return write(text, error);
  };
  std::vector<std::pair<std::string, std::string>> shown_and_out;  // one JSON line a puzzle
  json.console.progress = [&](std::string_view line) {
    const std::string& output = json.streams->output;
    // Each puzzle is one line of JSON, so the newlines written so far count the puzzles that are
    // out at the moment the progress line is shown.
    const auto out = static_cast<std::uint64_t>(std::count(output.begin(), output.end(), '\n'));
    const std::string count = std::to_string(out) + "/" + std::to_string(COUNT) + " 題";
    // Keeps the part before the comma and drops the time left, which varies from run to run. An
    // empty line, which clears the display, is paired with an empty string so that the loop below
    // can compare it like the others.
    shown_and_out.emplace_back(line.substr(0, line.empty() ? 0 : line.find("，")),
                               line.empty() ? "" : "已完成 " + count);
  };
  const BatchRequest batch{COUNT, 1, 2, true, std::nullopt};
  EXPECT_EQ(run_random_batch(json.console, batch, 1), DONE_STATUS);
  // At least one line with a count and the clearing one. Without this, a run that never showed its
  // progress would pass the loop below with nothing to compare.
  ASSERT_GE(shown_and_out.size(), 2U);
  EXPECT_EQ(shown_and_out.back().first, "");
  for (const auto& [shown, out] : shown_and_out) {
    EXPECT_EQ(shown, out);
  }
}

// Each puzzle also carries its grade: the one asked for, and the one grading it again gives.
TEST(RunCommandLine, EveryPuzzleOfABatchHasItsCodeAsItsOnlyAnswerAndItsGrade) {
  struct Case {
    std::vector<std::string> arguments;
    std::uint64_t first_seed;
    std::uint64_t count;
    std::string difficulty;  // the one asked for, if any
  };
  const Case cases[] = {
      {{"random", "--seed", "77", "--count", "12", "--json"}, 77, 12, ""},
      {{"for-code", "9081726", "--seed", "3", "--count", "6", "--json", "--jobs", "2"}, 3, 6, ""},
      {{"random", "--seed", "5", "--count", "6", "--json", "--difficulty", "easy"}, 5, 6, "easy"},
      {{"random", "--difficulty", "expert", "--seed", "9", "--count", "4", "--json"},
       9,
       4,
       "expert"},
      {{"for-code", "9081726", "--seed", "3", "--count", "3", "--json", "--difficulty", "hard"},
       3,
       3,
       "hard"},
      // Unfiltered, seeds 1 to 4 make expert, expert, medium and expert puzzles for this code.
      {{"for-code", "9081726", "--difficulty", "easy", "--seed", "1", "--count", "4", "--json"},
       1,
       4,
       "easy"},
  };
  // Fits classic puzzles alone: a code of seven digits and four guesses. The iterator passes over
  // text that does not match, so a malformed line raises no error by itself; it shows as a puzzle
  // too few in the count at the end.
  const std::regex line(
      "\\{\"seed\":\"(\\d+)\",\"code\":\"(\\d{7})\","
      "\"guesses\":\\[\"(\\d{7})\",\"(\\d{7})\",\"(\\d{7})\",\"(\\d{7})\"\\],"
      "\"difficulty\":\"([a-z]+)\"\\}\n");
  for (const Case& c : cases) {
    Streams streams;
    ASSERT_EQ(run_command_line(streams.console, c.arguments), DONE_STATUS);
    std::uint64_t puzzles = 0;
    const std::string& output = streams.streams->output;
    for (auto match = std::sregex_iterator(output.begin(), output.end(), line);
         match != std::sregex_iterator(); ++match, ++puzzles) {
      // Groups 3 to 6 are the four guesses; 1 is the seed, 2 the code and 7 the grade.
      const std::array<Guess, CLASSIC_SIZE.people> guesses = {
          code_of((*match)[3].str()), code_of((*match)[4].str()), code_of((*match)[5].str()),
          code_of((*match)[6].str())};
      // Each puzzle's seed is one more than the last, even with several jobs. For the first case
      // the seeds run from 77 to 88.
      EXPECT_EQ((*match)[1].str(), std::to_string(c.first_seed + puzzles));
      EXPECT_EQ(brute_force_solve(guesses), std::vector<Code>{code_of((*match)[2].str())})
          << match->str();
      // The grade is worked out again from the guesses alone and compared with the label, so a
      // filter that let a wrong grade through would show even if the label said what was asked.
      const std::string grade{difficulty_name(*grade_guesses(guesses))};
      EXPECT_EQ((*match)[7].str(), grade) << match->str();
      if (!c.difficulty.empty()) {
        EXPECT_EQ(grade, c.difficulty) << match->str();
      }
    }
    EXPECT_EQ(puzzles, c.count);
  }
}

// Every size through the whole command: each puzzle of random and for-code has the size asked
// for, its code as its only answer by the brute-force oracle, and the grade it is labelled with.
TEST(RunCommandLine, EveryPuzzleOfEverySizeHasItsCodeAsItsOnlyAnswer) {
  // The number of guesses changes with the size, so they are caught as one group and split by the
  // second pattern. A fixed group for each guess would fit one size only.
  const std::regex line(
      "\\{\"seed\":\"\\d+\",\"code\":\"(\\d+)\",\"guesses\":\\[([\"0-9,]+)\\],"
      "\"difficulty\":\"([a-z]+)\"\\}\n");
  const std::regex digits("\\d+");
  struct Case {
    std::vector<std::string> arguments;
    int people;
    int count;
  };
  for (int length = MIN_CODE_LENGTH; length <= MAX_CODE_LENGTH; ++length) {
    const std::string digits_given = std::to_string(length);
    // The ten digits are all different, so a prefix of them is a valid code: length 4 gives 9081,
    // length 10 the whole string.
    const std::string code = std::string{"9081726354"}.substr(0, static_cast<std::size_t>(length));
    const Case cases[] = {
        {{"random", "--digits", digits_given, "--seed", "11", "--count", "2", "--json"},
         default_people(length),
         2},
        {{"random", "--digits", digits_given, "--people", std::to_string(length - 1), "--seed",
          "12", "--json"},
         length - 1,
         1},
        {{"for-code", code, "--seed", "13", "--json"}, default_people(length), 1},
    };
    for (const Case& c : cases) {
      Streams streams;
      ASSERT_EQ(run_command_line(streams.console, c.arguments), DONE_STATUS) << c.arguments[2];
      const std::string& output = streams.streams->output;
      int puzzles = 0;
      for (auto match = std::sregex_iterator(output.begin(), output.end(), line);
           match != std::sregex_iterator(); ++match, ++puzzles) {
        // Needs a name of its own: the iterator below keeps pointing into the string, and a
        // temporary would be gone after the first step.
        const std::string guesses_text = (*match)[2].str();
        std::vector<Guess> guesses;
        for (auto guess = std::sregex_iterator(guesses_text.begin(), guesses_text.end(), digits);
             guess != std::sregex_iterator(); ++guess) {
          guesses.push_back(code_of(guess->str()));
        }
        // The oracle is asked only about a puzzle of the right shape, so a wrong number of guesses
        // or a wrong length stops the test first.
        ASSERT_EQ(guesses.size(), static_cast<std::size_t>(c.people)) << match->str();
        ASSERT_TRUE(have_one_length(guesses, length)) << match->str();
        EXPECT_EQ(brute_force_solve(guesses), std::vector<Code>{code_of((*match)[1].str())})
            << match->str();
        EXPECT_EQ((*match)[3].str(), difficulty_name(*grade_guesses(guesses))) << match->str();
        if (c.arguments.front() == "for-code") {
          EXPECT_EQ((*match)[1].str(), code);
        }
      }
      EXPECT_EQ(puzzles, c.count) << output;
    }
  }
}

// The numbers after the explanation's member in solve's JSON, one list per bracketed group.
std::vector<std::vector<std::size_t>> json_number_lists(const std::string& text) {
  std::vector<std::vector<std::size_t>> lists;
  // The pattern allows no bracket inside the brackets, so it finds the innermost groups:
  // `[[1,5],[]]` gives the lists {1, 5} and {}, and the outer brackets give none.
  const std::regex group("\\[([0-9,]*)\\]");
  const std::regex number("[0-9]+");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), group);
       match != std::sregex_iterator(); ++match) {
    const std::string numbers = (*match)[1].str();
    // The list is added before its numbers are read, so empty brackets still count as a list. The
    // caller needs this: a guess with no right place keeps its position among the others.
    std::vector<std::size_t>& list = lists.emplace_back();
    for (auto found = std::sregex_iterator(numbers.begin(), numbers.end(), number);
         found != std::sregex_iterator(); ++found) {
      list.push_back(std::stoul(found->str()));
    }
  }
  return lists;
}

// solve --explain --json against the oracle: the places of the answer, numbered from 1; a
// group of guesses, numbered from 1, with no common code while every smaller one has one; the
// count of every fitting code.
TEST(RunCommandLine, ExplainedSolveInJsonAgreesWithTheOracle) {
  // A fixed seed, so each run tries the same sets and the counts of outcomes at the end can be
  // relied on.
  RandomEngine engine = seeded_engine(2718);
  std::vector<std::vector<Guess>> sets;
  // Generated puzzles have one answer each, so these four sets make sure of the unique outcome.
  for (int round = 0; round < 4; ++round) {
    const Puzzle puzzle = generate_random_puzzle(engine, CLASSIC_SIZE);
    sets.emplace_back(puzzle.guesses.begin(), puzzle.guesses.end());
  }
  for (int round = 0; round < 12; ++round) {
    // Three to six guesses, each number three times over the 12 rounds. The codes are random and
    // need not share an answer, which brings up the outcomes of no code and of several.
    sets.emplace_back(static_cast<std::size_t>(3 + round % 4));
    for (Guess& guess : sets.back()) {
      guess = random_code(engine, CLASSIC_SIZE.digits);
    }
  }
  std::array<int, 3> outcomes{};  // unique, none, several
  for (const std::vector<Guess>& guesses : sets) {
    std::vector<std::string> arguments{"solve", "--explain", "--json"};
    for (const Guess& guess : guesses) {
      arguments.push_back(digits_to_string(guess));
    }
    const testing::CommonCodes common(guesses);
    const std::size_t count = testing::brute_force_all(guesses).size();
    Streams streams;
    run_command_line(streams.console, arguments);
    const std::string& output = streams.streams->output;
    // The member after the list of codes, which is the last list a member follows.
    const std::string explanation = output.substr(output.rfind("],\"") + 2);
    const std::vector<std::vector<std::size_t>> lists = json_number_lists(explanation);
    if (count == 1) {
      outcomes[0] += 1;
      // The first 11 characters tell the outcome: both `"matches":[` and `"conflict":` are that
      // long.
      ASSERT_EQ(explanation.substr(0, 11), "\"matches\":[") << output;
      const Code answer = brute_force_solve(guesses).front();
      // One list for each guess, in the order given, with an empty list for a guess that has no
      // digit in its right place.
      ASSERT_EQ(lists.size(), guesses.size()) << output;
      for (std::size_t index = 0; index < guesses.size(); ++index) {
        std::vector<std::size_t> places;
        for (std::size_t place = 0; place < CLASSIC_SIZE.digits; ++place) {
          if (answer[place] == guesses[index][place]) {
            places.push_back(place + 1);
          }
        }
        EXPECT_EQ(lists[index], places) << output;
      }
    } else if (count == 0) {
      outcomes[1] += 1;
      ASSERT_EQ(explanation.substr(0, 11), "\"conflict\":") << output;
      ASSERT_EQ(lists.size(), 1U) << output;
      std::vector<std::size_t> group;
      for (const std::size_t number : lists[0]) {
        // Checked before taking 1 away: the numbers are unsigned, so a 0 would wrap round to a
        // huge index.
        ASSERT_GE(number, 1U);
        group.push_back(number - 1);
      }
      EXPECT_FALSE(common.have_common_code(group)) << output;
      // The index is a set of guesses written as bits, and its popcount is the number of guesses
      // in it. Requiring every set smaller than the group to have a common code shows that the
      // group is as small as a conflict can be, not merely that no guess can be left out of it.
      for (std::size_t smaller = 0; smaller < common.covered.size(); ++smaller) {
        if (static_cast<std::size_t>(std::popcount(smaller)) < group.size()) {
          EXPECT_TRUE(common.covered[smaller]) << output << smaller;
        }
      }
    } else {
      outcomes[2] += 1;
      // With several codes there is nothing to explain but their number, so this member closes the
      // object.
      EXPECT_EQ(explanation, "\"count\":" + std::to_string(count) + "}\n");
    }
  }
  // The four generated puzzles guarantee the first figure. The other two depend on the random
  // sets, so a change to the seed or the rounds may need them looked at again.
  EXPECT_GE(outcomes[0], 4);  // every outcome comes up
  EXPECT_GE(outcomes[1], 3);
  EXPECT_GE(outcomes[2], 3);
}

TEST(RunCommandLine, AFailedWriteEndsTheBatchWithTheReport) {
  Streams streams;
  // Room for a few puzzles out of 100000, so the write fails early and the batch must stop there.
  // The comparison of the errors is exact: the failure is reported once, with nothing beside it.
  streams.streams->output_capacity = 1000;
  EXPECT_EQ(run_command_line(streams.console, {"random", "--count", "100000", "--seed", "1"}),
            FAILURE_STATUS);
  EXPECT_EQ(streams.streams->errors, "寫入標準輸出 (stdout) 失敗: simulated write error\n");
}

TEST(RunCommandLine, AUsageErrorWritesNothingOnTheOutput) {
  Streams streams;
  // The count is refused while the arguments are read, before any puzzle is made, so a program
  // reading the output gets no partial result.
  EXPECT_EQ(run_command_line(streams.console, {"random", "--count", "0"}), USAGE_STATUS);
  EXPECT_EQ(streams.streams->output, "");
  EXPECT_EQ(streams.streams->errors,
            "safe-puzzle: --count 的值「0」太小（最小為 1）\n"
            "請執行「safe-puzzle random --help」查看用法。\n");
}

}  // namespace
}  // namespace safe_puzzle

namespace safe_puzzle {
namespace {

TEST(BatchProgress, ShowsOnlyOnceTheBatchTakesAMomentAndClearsAtTheEnd) {
  using std::chrono::milliseconds;
  std::vector<std::string> shown;
  // The test passes the times in itself and never sleeps: minutes of work are checked at once,
  // with the same result each run.
  const ProgressClock::time_point start{};
  {
    // The inner block ends the object's life before the check, since it is the destructor that
    // writes the empty line clearing the display.
    BatchProgress progress([&](std::string_view line) { shown.emplace_back(line); }, 100, start);
    progress.update(10, start + milliseconds(900));   // quick so far: nothing
    // 20 puzzles in 1000 ms are 50 ms each, so the 80 left need 4 s. At 60 done in 120 s they are
    // 2 s each, and the 40 left need 80 s, shown as 1 minute 20 seconds.
    progress.update(20, start + milliseconds(1000));  // 80 left at 50 ms each
    progress.update(21, start + milliseconds(1100));  // too soon to write again
    progress.update(60, start + milliseconds(120'000));
    progress.update(100, start + milliseconds(200'000));  // done: the end clears it
  }
  const std::vector<std::string> expected = {"已完成 20/100 題，約剩 4 秒",
                                             "已完成 60/100 題，約剩 1 分 20 秒", ""};
  EXPECT_EQ(shown, expected);
  // 7322 s is 2 h 2 min 2 s; once there are hours, the seconds are left out. Below an hour they
  // are kept, as in the 61 s that read 1 min 1 s.
  EXPECT_EQ(progress_text(1, 2, std::chrono::seconds(7322)), "已完成 1/2 題，約剩 2 小時 2 分");
  EXPECT_EQ(progress_text(1, 2, std::chrono::seconds(7322), Language::English),
            "1/2 puzzles done, about 2 h 2 min left");
  EXPECT_EQ(progress_text(3, 9, std::chrono::seconds(61), Language::English),
            "3/9 puzzles done, about 1 min 1 s left");
}

// A batch of nearly 2^64 puzzles foresees more seconds than any integer holds: the line shows
// the longest time it can, never a negative one.
TEST(BatchProgress, TheTimeLeftIsNeverNegative) {
  std::vector<std::string> shown;
  const ProgressClock::time_point start{};
  {
    // One puzzle in 2 s foresees about 3.7 * 10^19 seconds for the rest, more than a signed 64-bit
    // number holds, so the estimate must be limited before it becomes a whole number.
    BatchProgress progress([&](std::string_view line) { shown.emplace_back(line); },
                           std::numeric_limits<std::uint64_t>::max(), start);
    progress.update(1, start + std::chrono::seconds(2));
  }
  ASSERT_EQ(shown.size(), 2U);
  // The hours and minutes shown come to 99999999960 seconds, far below what the type can hold, so
  // the limit is the program's own and not the edge of the integer.
  EXPECT_EQ(shown[0], "已完成 1/18446744073709551615 題，約剩 27777777 小時 46 分");
  // `progress_text` guards itself too: a negative time given to it directly reads as 0 seconds.
  EXPECT_EQ(progress_text(1, 2, std::chrono::seconds(-5)), "已完成 1/2 題，約剩 0 秒");
}

TEST(BatchProgress, AQuickBatchWritesNothing) {
  std::vector<std::string> shown;
  {
    BatchProgress progress([&](std::string_view line) { shown.emplace_back(line); }, 3, {});
    // The whole batch is done at the first update, so no line is shown although 5 s have passed.
    // The end then has nothing to clear and must not write even the empty line.
    progress.update(3, ProgressClock::time_point{} + std::chrono::seconds(5));
  }
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace safe_puzzle

namespace safe_puzzle {
namespace {

// The steps' sentences are the only text in the JSON that is not fixed: what JSON cannot hold as
// it is gets escaped, and UTF-8 goes in unchanged.
TEST(Json, StringsAreEscaped) {
  EXPECT_EQ(json_string("第 3 位是 2"), "\"第 3 位是 2\"");
  EXPECT_EQ(json_string("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
}

}  // namespace
}  // namespace safe_puzzle
