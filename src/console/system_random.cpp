/*
 * Unwraps the optional results of system_engine and system_seed for callers that need a value.
 * When one is empty, fail_session does not return, so the dereference after each check always
 * finds a value.
 */
#include "console/system_random.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "console/input.hpp"

namespace safe_puzzle {

namespace {

constexpr std::string_view SEED_FAILURE_CONTEXT = "取得隨機種子失敗";

}  // namespace

RandomEngine system_engine_or_end() {
  std::string error;
  std::optional<RandomEngine> engine = system_engine(error);
  if (!engine) {
    fail_session(SEED_FAILURE_CONTEXT, error);
  }
  return *engine;
}

std::uint64_t system_seed_or_end() {
  std::string error;
  const std::optional<std::uint64_t> seed = system_seed(error);
  if (!seed) {
    fail_session(SEED_FAILURE_CONTEXT, error);
  }
  return *seed;
}

}  // namespace safe_puzzle
