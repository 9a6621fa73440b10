/*
 * Dates become plain day counts, and both the daily seed and the streak are worked out from those
 * counts. Text enters through parse_date, which gives back valid dates or nothing, while date_text
 * and daily_seed require a valid date. No state is kept between calls: the streak is passed in and
 * a new value is returned.
 */
#include "generate/daily.hpp"

#include "generate/random.hpp"
#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Daily seeds are drawn, not the day numbers themselves, so that they stay apart from the small
// seeds people type (seed 20000 is not 2024-10-04's puzzle). The constant keeps them apart from
// seeded_engine(0), seeded_engine(1), ... as well.
constexpr std::uint64_t kDailySalt = 0x5AFE'DA11'0000'0000ULL;

// A sign or a space gives nothing. Callers pass two or four characters, so the value stays at 9999
// or less and cannot overflow.
std::optional<int> digits_value(std::string_view text) {
  int value = 0;
  for (const char character : text) {
    if (character < '0' || character > '9') {
      return std::nullopt;
    }
    value = value * 10 + (character - '0');
  }
  return value;
}

// Days since 1970-01-01, negative before it, so 2024-02-29 and 2024-03-01 differ by 1 without any
// month or leap-year rules.
std::int64_t day_number(year_month_day date) noexcept {
  return sys_days{date}.time_since_epoch().count();
}

}  // namespace

std::optional<year_month_day> parse_date(std::string_view text) {
  // "2026-12-15": four digits, a dash, two, a dash, two.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const std::optional<int> year_value = digits_value(text.substr(0, 4));
  const std::optional<int> month_value = digits_value(text.substr(5, 2));
  const std::optional<int> day_value = digits_value(text.substr(8, 2));
  // Year 0 is refused here because ok() would accept it.
  if (!year_value || !month_value || !day_value || *year_value < 1) {
    return std::nullopt;
  }
  const year_month_day date{year{*year_value}, month{static_cast<unsigned>(*month_value)},
                            day{static_cast<unsigned>(*day_value)}};
  if (!date.ok()) {
    return std::nullopt;
  }
  return date;
}

std::string date_text(year_month_day date) {
  SAFE_PUZZLE_EXPECTS(date.ok() && int{date.year()} >= 1 && int{date.year()} <= 9999);
  // Holds for values below 100, so the year goes through in halves: 2026 as 20 and 26.
  const auto two = [](unsigned value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  const auto year_value = static_cast<unsigned>(int{date.year()});
  return two(year_value / 100) + two(year_value % 100) + "-" + two(unsigned{date.month()}) + "-" +
         two(unsigned{date.day()});
}

std::uint64_t daily_seed(year_month_day date) noexcept {
  SAFE_PUZZLE_EXPECTS(date.ok());
  // A day number before 1970 wraps in the unsigned sum, which still keeps different days apart.
  RandomEngine engine = seeded_engine(kDailySalt + static_cast<std::uint64_t>(day_number(date)));
  return engine.next();
}

std::optional<Streak> streak_after_solving(std::optional<Streak> kept, year_month_day puzzle_date,
                                           year_month_day today) {
  if (puzzle_date != today) {
    return kept;
  }
  // Without this check a second solve on the same day would fail the test for yesterday and
  // restart the streak at 1.
  if (kept && kept->last == today) {
    return kept;
  }
  const bool continues = kept && day_number(kept->last) + 1 == day_number(today);
  return Streak{today, continues ? kept->days + 1 : 1};
}

std::uint32_t streak_on(std::optional<Streak> kept, year_month_day today) {
  if (!kept) {
    return 0;
  }
  // A last day later than today makes the gap negative, which counts as broken.
  const std::int64_t gap = day_number(today) - day_number(kept->last);
  return gap == 0 || gap == 1 ? kept->days : 0;
}

}  // namespace safe_puzzle
