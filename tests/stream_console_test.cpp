// The standard consoles' common part over fake streams: when output goes out, and how the
// session ends when it cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/stream_console.hpp"
#include "main/menu.hpp"
#include "memory_console.hpp"
#include "seeded_engine_source.hpp"

namespace safe_puzzle {
namespace {

const std::string MENU = "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): \n";
const std::string WRITE_FAILURE = "寫入標準輸出 (stdout) 失敗: No space left on device\n";

// Input arrives in the given chunks; every write and read is logged in order.
struct FakeStreams {
  std::vector<std::string> chunks;
  std::size_t next = 0;
  std::size_t writes_before_failure = static_cast<std::size_t>(-1);
  std::vector<std::string> events;  // "read", or the text of a write
  std::string output;
  std::string errors;

  explicit FakeStreams(std::vector<std::string> input) : chunks(std::move(input)) {}

  // The streams refer to this object, which must outlive them.
  ByteStreams byte_streams() {
    ByteStreams streams;
    streams.read = [this](char* buffer, std::size_t capacity, std::string&) {
      events.push_back("read");
      if (next == chunks.size()) {
        return std::ptrdiff_t{0};
      }
      EXPECT_LE(chunks[next].size(), capacity);
      chunks[next].copy(buffer, chunks[next].size());
      return static_cast<std::ptrdiff_t>(chunks[next++].size());
    };
    streams.write = [this](std::string_view text, std::string& error) {
      if (writes_before_failure-- == 0) {
        error = "No space left on device";
        return false;
      }
      events.emplace_back(text);
      output += text;
      return true;
    };
    streams.report = [this](std::string_view text) { errors += text; };
    return streams;
  }
};

int run_session(Console& console) { return run_program(console, seeded_engine_source(1)); }

// The same session in memory, where each write goes out at once.
std::string memory_output(const std::vector<std::string>& chunks) {
  auto streams = std::make_shared<MemoryStreams>();
  for (const std::string& chunk : chunks) {
    streams->input += chunk;
  }
  Console console = memory_console(streams);
  run_session(console);
  return streams->output;
}

// Every message goes out as the program writes it, so each wait for input finds its prompt
// written, whatever the chunks of input hold.
TEST(StreamConsole, EveryMessageGoesOutAsItIsWritten) {
  FakeStreams fake({"x\n\n1\n01", "23456\nq\n"});
  Console console = stream_console(fake.byte_streams());
  EXPECT_EQ(run_session(console), 0);
  const std::vector<std::string> expected{
      MENU,
      "read",
      "無效選擇，請輸入 1、2、3 或 q 以退出。\n",
      "\n按下 Enter 鍵返回選單...\n",
      MENU,
      "\n請輸入四個7位數的猜測，每個數字不能重複：\n",
      "請輸入第 1 個猜測（或輸入 q 返回選單）：\n",
      "read",
      "請輸入第 2 個猜測（或輸入 q 返回選單）：\n",
      MENU,
      "read",
  };
  EXPECT_EQ(fake.events, expected);
  EXPECT_EQ(fake.output, memory_output(fake.chunks));
  EXPECT_TRUE(fake.errors.empty());
}

// Text without a line end waits for it, for a read, or for a flush; a large one goes out alone.
TEST(StreamConsole, OutputIsLineBuffered) {
  FakeStreams fake({"q\n"});
  Console console = stream_console(fake.byte_streams());
  std::string error;
  EXPECT_TRUE(console.write("ab", error));
  EXPECT_TRUE(fake.events.empty());
  EXPECT_TRUE(console.write("c\nde", error));
  EXPECT_EQ(fake.events, std::vector<std::string>{"abc\n"});
  EXPECT_TRUE(console.flush(error));
  EXPECT_EQ(fake.events, (std::vector<std::string>{"abc\n", "de"}));
  EXPECT_TRUE(console.write("f", error));
  InputLine line;
  EXPECT_EQ(console.read_line(line).status, ReadStatus::Line);
  EXPECT_EQ(fake.events, (std::vector<std::string>{"abc\n", "de", "f", "read"}));
  const std::string large(OUTPUT_GATHER_SIZE, 'g');
  EXPECT_TRUE(console.write(large, error));
  EXPECT_EQ(fake.events.back(), large);
}

// When the ended lines fail to go out, the unended rest goes with them: written later, it would
// follow a hole in the output.
TEST(StreamConsole, OutputAfterAFailedWriteIsDropped) {
  FakeStreams fake({});
  fake.writes_before_failure = 0;
  Console console = stream_console(fake.byte_streams());
  std::string error;
  EXPECT_FALSE(console.write("abc\nde", error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_TRUE(console.flush(error));
  EXPECT_TRUE(fake.events.empty());
}

TEST(StreamConsole, EndOfInputWritesEverythingBeforeIt) {
  FakeStreams fake({"1\n0123456\n"});
  Console console = stream_console(fake.byte_streams());
  EXPECT_EQ(run_session(console), 0);
  EXPECT_EQ(fake.output, memory_output(fake.chunks));
  EXPECT_EQ(fake.events.back(), "read");
}

// A write that fails ends the session with status 101 and its report, wherever it happens.
TEST(StreamConsole, AFailedWriteIsReportedWhereverTheOutputGoesOut) {
  struct Case {
    std::vector<std::string> chunks;
    std::size_t writes_before_failure;
    std::size_t reads;  // made before the session ended
    std::string report;
  };
  const Case cases[] = {
      {{"x\n"}, 0, 0, WRITE_FAILURE},         // the first message, before any read
      {{"x\n", "q\n"}, 1, 1, WRITE_FAILURE},  // a later one, more input still to come
      {{"x\n\nq\n"}, 3, 1, WRITE_FAILURE},    // the menu again, before the quit word
      {{"x\n\n\xFF\n"}, 4, 1, "讀取模式失敗: input is not valid UTF-8\n"},
  };
  for (const Case& c : cases) {
    FakeStreams fake(c.chunks);
    fake.writes_before_failure = c.writes_before_failure;
    Console console = stream_console(fake.byte_streams());
    EXPECT_EQ(run_session(console), FAILURE_STATUS);
    EXPECT_EQ(fake.errors, c.report);
    EXPECT_EQ(std::count(fake.events.begin(), fake.events.end(), "read"), c.reads);
  }
}

}  // namespace
}  // namespace safe_puzzle

namespace safe_puzzle {
namespace {

// The progress line is written over in place: a shorter line blanks what is left of the longer
// one (two columns for each Chinese character), and an empty line clears it.
TEST(StreamConsole, TheProgressLineIsWrittenOverInPlace) {
  std::vector<std::string> shown;
  ByteStreams streams;
  streams.report = [](std::string_view) {};
  streams.progress = [&](std::string_view text) { shown.emplace_back(text); };
  const Console console = stream_console(std::move(streams));
  ASSERT_TRUE(console.progress);
  console.progress("已完成 1/20");
  console.progress("已完成 10/20");
  console.progress("ab");
  console.progress("");
  const std::vector<std::string> expected = {
      "\r已完成 1/20",
      "\r已完成 10/20",
      "\rab" + std::string(12 - 2, ' ') + "\rab",
      "\r" + std::string(2, ' ') + "\r",
  };
  EXPECT_EQ(shown, expected);
}

TEST(StreamConsole, NoProgressLineWhereTheStreamsCannotShowOne) {
  ByteStreams streams;
  streams.report = [](std::string_view) {};
  EXPECT_FALSE(stream_console(std::move(streams)).progress);
}

}  // namespace
}  // namespace safe_puzzle
