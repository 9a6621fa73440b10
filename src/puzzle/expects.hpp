#pragma once
// Precondition checks: on in debug builds and wherever SAFE_PUZZLE_CHECKS is defined (the
// sanitizer and fuzz builds), compiled out of release builds.

#include <cstdio>
#include <cstdlib>

namespace safe_puzzle::detail {

[[noreturn]] inline void precondition_failed(const char* condition, const char* file,
                                             int line) noexcept {
  std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace safe_puzzle::detail

#if !defined(NDEBUG) || defined(SAFE_PUZZLE_CHECKS)
#define SAFE_PUZZLE_EXPECTS(condition) \
  ((condition) ? static_cast<void>(0)  \
               : ::safe_puzzle::detail::precondition_failed(#condition, __FILE__, __LINE__))
#else
#define SAFE_PUZZLE_EXPECTS(condition) static_cast<void>(0)
#endif
