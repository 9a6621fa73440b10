#pragma once
// Debian's emscripten 3.1.6 ships a libc++ without std::lexicographical_compare_three_way, which
// the core's rows compare with; the web build includes this file before every source
// (src/web/CMakeLists.txt), and no other build sees it.

#include <compare>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {  // NOLINT(cert-dcl58-cpp): fills a gap of this one standard library

// The standard's definition: the first pair that differs decides, then the shorter range is less.
template <class Left, class Right>
constexpr auto lexicographical_compare_three_way(Left left, Left left_end, Right right,
                                                 Right right_end) -> decltype(*left <=> *right) {
  for (; left != left_end && right != right_end; ++left, ++right) {
    if (const auto order = *left <=> *right; order != 0) {
      return order;
    }
  }
  if (left != left_end) {
    return strong_ordering::greater;
  }
  return right != right_end ? strong_ordering::less : strong_ordering::equal;
}

}  // namespace std
#endif
