// The daily puzzle's dates, seeds and streaks.
#include <gtest/gtest.h>

#include <set>

#include "generate/daily.hpp"

namespace safe_puzzle {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// EXPECT is used because ASSERT cannot return from a function with a value. A text that does not
// parse fails the test, which then goes on with a zeroed date instead of reading an empty
// optional.
year_month_day date_of(std::string_view text) {
  const std::optional<year_month_day> date = parse_date(text);
  EXPECT_TRUE(date.has_value()) << text;
  return date.value_or(year_month_day{});
}

TEST(Daily, DatesAreReadOnlyAsLinksWriteThem) {
  for (const char* text : {"2026-12-15", "2024-02-29", "0001-01-01", "9999-12-31", "2000-02-29"}) {
    const std::optional<year_month_day> date = parse_date(text);
    ASSERT_TRUE(date.has_value()) << text;
    EXPECT_EQ(date_text(*date), text);
  }
  // Shape alone is not enough: "20261215xx" has the right ten characters, and 2026-02-29 and
  // 1900-02-29 are well formed but not leap days, as 1900 divides by 100 and not by 400. Year 0000
  // is refused too.
  for (const char* text :
       {"", "2026-12-1", "2026-1-15", "26-12-15", "2026/12/15", "2026-12-15 ", " 2026-12-15",
        "2026-13-01", "2026-00-10", "2026-12-00", "2026-12-32", "2026-02-29", "1900-02-29",
        "0000-01-01", "+026-12-15", "2026-1a-15", "20261215xx", "２０２６-12-15"}) {
    EXPECT_FALSE(parse_date(text).has_value()) << text;
  }
}

TEST(Daily, TheSameDateGivesTheSameSeedAndEveryDateItsOwn) {
  // Pinned: a date's puzzle must not change between versions or platforms.
  EXPECT_EQ(daily_seed(date_of("2026-12-15")), daily_seed(date_of("2026-12-15")));
  EXPECT_EQ(daily_seed(date_of("2026-12-15")), 15974719261702511980U);
  std::set<std::uint64_t> seeds;
  const sys_days first{date_of("2000-01-01")};
  const sys_days last{date_of("2100-12-31")};
  for (sys_days date = first; date <= last; date += std::chrono::days{1}) {
    seeds.insert(daily_seed(year_month_day{date}));
  }
  // The set drops repeated seeds, so the sizes agree only if no two dates share one. Both ends
  // count, hence the one added: 36,889 days apart makes 36,890 dates.
  EXPECT_EQ(seeds.size(), static_cast<std::size_t>((last - first).count() + 1));
}

TEST(Daily, StreaksCountConsecutiveDaysSolvedOnTheirDay) {
  const year_month_day monday = date_of("2026-12-14");
  const year_month_day tuesday = date_of("2026-12-15");
  const year_month_day thursday = date_of("2026-12-17");
  // No streak reads as 0 days, so a missing one fails a comparison instead of being dereferenced.
  const auto days = [](std::optional<Streak> streak) { return streak ? streak->days : 0U; };

  // The second argument is the puzzle's date, the third the day it is solved on.
  std::optional<Streak> streak = streak_after_solving(std::nullopt, monday, monday);
  EXPECT_EQ(days(streak), 1U);
  streak = streak_after_solving(streak, tuesday, tuesday);
  EXPECT_EQ(days(streak), 2U);
  // Solving today's again, or an old puzzle today, changes nothing.
  EXPECT_EQ(days(streak_after_solving(streak, tuesday, tuesday)), 2U);
  EXPECT_EQ(days(streak_after_solving(streak, monday, tuesday)), 2U);
  // A late solve does not start a streak either.
  EXPECT_FALSE(streak_after_solving(std::nullopt, monday, tuesday).has_value());
  // Yesterday's streak still stands until today is over; a missed day breaks it.
  EXPECT_EQ(streak_on(streak, tuesday), 2U);
  EXPECT_EQ(streak_on(streak, date_of("2026-12-16")), 2U);
  EXPECT_EQ(streak_on(streak, thursday), 0U);
  // A day before the last one solved has no streak.
  EXPECT_EQ(streak_on(streak, monday), 0U);
  EXPECT_EQ(days(streak_after_solving(streak, thursday, thursday)), 1U);
  // Across a month's and a year's end.
  const std::optional<Streak> december{Streak{date_of("2026-12-31"), 5}};
  EXPECT_EQ(days(streak_after_solving(december, date_of("2027-01-01"), date_of("2027-01-01"))), 6U);
  const std::optional<Streak> leap{Streak{date_of("2028-02-28"), 3}};
  // 2028 is a leap year, so going from 28 February to 1 March misses the 29th and the count
  // restarts at 1.
  EXPECT_EQ(days(streak_after_solving(leap, date_of("2028-03-01"), date_of("2028-03-01"))), 1U);
  EXPECT_EQ(days(streak_after_solving(leap, date_of("2028-02-29"), date_of("2028-02-29"))), 4U);
}

}  // namespace
}  // namespace safe_puzzle
