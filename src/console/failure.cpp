#include "console/failure.hpp"

#include <string>

namespace safe_puzzle {

namespace {

constexpr std::string_view SEED_FAILURE_CONTEXT = "取得隨機種子失敗";

}  // namespace

int report_seed_failure(Console& console, std::string_view error) {
  console.report(std::string{SEED_FAILURE_CONTEXT} + ": " + std::string{error} + "\n");
  return FAILURE_STATUS;
}

}  // namespace safe_puzzle
