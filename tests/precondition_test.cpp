// The puzzle core's stated preconditions, checked: this program is built with the checks on, as
// the release program is not, so a digit outside 0 to 9 stops the process with the report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/solver.hpp"
#include "puzzle/uniqueness.hpp"

namespace safe_puzzle {
namespace {

#if !defined(SAFE_PUZZLE_CHECKS)
#error "this test program is built with SAFE_PUZZLE_CHECKS"
#endif

TEST(PreconditionDeathTest, ADigitOutsideZeroToNineStopsEveryEntry) {
  const Code code{0, 1, 2, 3, 4, 5, 6};
  Code bad_code = code;
  bad_code[3] = DIGIT_COUNT;
  const std::vector<Guess> guesses{code};
  const std::vector<Guess> bad_guesses{bad_code};
  const std::vector<std::pair<std::string, std::function<void()>>> calls{
      {"solve_guesses", [&] { static_cast<void>(solve_guesses(bad_guesses)); }},
      {"all_fitting_codes", [&] { static_cast<void>(all_fitting_codes(bad_guesses)); }},
      {"is_only_answer", [&] { static_cast<void>(is_only_answer(bad_code, guesses)); }},
      {"has_no_other_answer, the code",
       [&] { static_cast<void>(has_no_other_answer(bad_code, guesses)); }},
      {"has_no_other_answer, a guess",
       [&] { static_cast<void>(has_no_other_answer(code, bad_guesses)); }},
  };
  for (const auto& [name, call] : calls) {
    EXPECT_DEATH(call(), "precondition failed") << name;
  }
}

}  // namespace
}  // namespace safe_puzzle
