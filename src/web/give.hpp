#pragma once
// How every export hands JSON to the page: a C string that stays valid until the next call,
// which the page reads before it calls again.

#include <string>

namespace safe_puzzle::web {

const char* give(std::string json);

}  // namespace safe_puzzle::web
