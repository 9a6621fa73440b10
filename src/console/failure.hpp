#pragma once
// Failures that end a session although no read or write failed, reported like those.

#include <string_view>

namespace safe_puzzle {

// No random seed could be had: ends the session with status 101 and the report
// "取得隨機種子失敗: <error>".
[[noreturn]] void fail_seed(std::string_view error);

}  // namespace safe_puzzle
