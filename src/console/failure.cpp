/*
 * Puts the seed failure's context before the error and ends through `fail_session`.
 */
#include "console/failure.hpp"

#include "console/input.hpp"

namespace safe_puzzle {

void fail_seed(std::string_view error) { fail_session("取得隨機種子失敗", error); }

}  // namespace safe_puzzle
