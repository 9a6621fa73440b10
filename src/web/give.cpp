/*
 * Holds the latest text in a static string, so the pointer outlives the call.
 */
#include "web/give.hpp"

#include <utility>

namespace safe_puzzle::web {

const char* give(std::string json) {
  static std::string result;
  result = std::move(json);
  return result.c_str();
}

}  // namespace safe_puzzle::web
