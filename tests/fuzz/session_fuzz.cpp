// Fuzz target for the whole program: the menu loop driven by in-memory input. It must end, write
// only its own texts, and end with status 0 (quit word or end of input) or 101 (a line that is
// not valid UTF-8), as the input dictates; through the stream path it must do the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "console/stream_console.hpp"
#include "main/menu.hpp"
#include "memory_console.hpp"
#include "seeded_engine_source.hpp"
#include "text/utf8.hpp"

namespace {

using namespace safe_puzzle;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

const std::set<std::string>& fixed_lines() {
  static const std::set<std::string> lines{
      "",
      "請選擇模式 (1: 手動輸入, 2: 隨機生成, 3: 反推題目, q: 退出): ",
      "無效選擇，請輸入 1、2、3 或 q 以退出。",
      "按下 Enter 鍵返回選單...",
      "請輸入四個7位數的猜測，每個數字不能重複：",
      "輸入不合法，必須為 7 個數字",
      "輸入不合法，請只輸入數字。",
      "輸入不合法，不能有重複的數字。",
      "找不到符合條件的密碼！",
      "這些猜測無法得出唯一解！",
      "根據您的猜測：",
      "請輸入一個7位數密碼（每個數字不能重複，或輸入 q 返回選單）：",
      "密碼格式不正確！需要 7 個不同的數字。",
      "密碼格式不正確！請只輸入數字。",
      "密碼格式不正確！每個數字必須不同。",
      "無法為此密碼生成合適的題目",
      "Pelto 的私人保險箱密碼為 7 個不同的數字。",
      "Pelto 說：\"你們每個人都猜對了兩個數字，且這兩個數字的位置不相鄰。\"",
      "假設四人足夠聰明，請問他們能否推理出正確的密碼？密碼是多少？",
      "假設四人足夠聰明，請問他們能否推理出正確的密碼？",
  };
  return lines;
}

// A fixed seed, so that whatever the fuzzer finds replays, and both consoles draw alike.
constexpr std::uint64_t SEED = 2026;

bool is_program_line(const std::string& line) {
  static const std::regex variable(
      "請輸入第 [1-4] 個猜測（或輸入 q 返回選單）：|Guess #[1-4]: [0-9]{7}|"
      "唯一可能的密碼是: [0-9]{7}|答案: [0-9]{7}|"
      "現有四人猜測密碼，A 猜 [0-9]{7}, B 猜 [0-9]{7}, C 猜 [0-9]{7}, D 猜 [0-9]{7}。");
  return fixed_lines().count(line) != 0 || std::regex_match(line, variable);
}

// The same input through the standard consoles' stream path, in reads of a size the input
// sets, makes the same session: splitting lines from reads and buffering output change nothing
// but the number of writes.
void check_stream_console(std::string_view input, int status, const MemoryStreams& memory) {
  const std::size_t read_size = input.empty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 64;
  std::size_t position = 0;
  std::string output;
  std::string errors;
  ByteStreams streams;
  streams.read = [&](char* buffer, std::size_t capacity, std::string&) {
    const std::size_t size = std::min({read_size, capacity, input.size() - position});
    input.copy(buffer, size, position);
    position += size;
    return static_cast<std::ptrdiff_t>(size);
  };
  streams.write = [&](std::string_view text, std::string&) {
    output += text;
    return true;
  };
  streams.report = [&](std::string_view text) { errors += text; };
  Console console = stream_console(std::move(streams));
  require(run_program(console, seeded_engine_source(SEED)) == status);
  require(output == memory.output);
  require(errors == memory.errors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto streams = std::make_shared<MemoryStreams>();
  streams->input.assign(reinterpret_cast<const char*>(data), size);
  Console console = memory_console(streams);
  const int status = run_program(console, seeded_engine_source(SEED));

  // Every line written is one of the program's own.
  const std::string& output = streams->output;
  require(output.empty() || output.back() == '\n');
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = output.find('\n', start);
    require(is_program_line(output.substr(start, end - start)));
    start = end + 1;
  }

  // Only a malformed line fails the session, and it names the failed read.
  if (is_valid_utf8(streams->input)) {
    require(status == 0 && streams->errors.empty());
  } else {
    require(status == 0 || status == FAILURE_STATUS);
    if (status == FAILURE_STATUS) {
      static const std::regex report(
          "(讀取模式失敗|讀取猜測失敗|讀取密碼失敗|讀取失敗): input is not valid UTF-8\n");
      require(std::regex_match(streams->errors, report));
    } else {
      require(streams->errors.empty());
    }
  }
  check_stream_console(streams->input, status, *streams);
  return 0;
}
