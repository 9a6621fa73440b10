#pragma once
// The daily puzzle: a calendar date names one seed, so everyone who opens a date's puzzle gets
// the same one, and the player's run of days solved (the streak).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace safe_puzzle {

// A date written as the page's links write it, YYYY-MM-DD, from 0001-01-01 to 9999-12-31;
// nothing for anything else (a missing zero, a 30th of February, spaces).
std::optional<std::chrono::year_month_day> parse_date(std::string_view text);

// The date as YYYY-MM-DD. Precondition: date.ok() and its year from 1 to 9999.
std::string date_text(std::chrono::year_month_day date);

// The seed of the date's puzzle: a draw of an engine seeded with the date's day number, so
// that the same date gives the same seed everywhere and neighbouring dates unrelated ones.
// Precondition: date.ok().
std::uint64_t daily_seed(std::chrono::year_month_day date) noexcept;

// Consecutive days on which the player solved that day's puzzle, up to and including `last`.
struct Streak {
  std::chrono::year_month_day last;
  std::uint32_t days = 0;
};

// The streak after the puzzle of `puzzle_date` is solved on `today`: one day longer when the
// last day solved was yesterday, unchanged when it was today, a new one of a day otherwise. A
// puzzle solved on another day than its own leaves the streak as it was.
std::optional<Streak> streak_after_solving(std::optional<Streak> kept,
                                           std::chrono::year_month_day puzzle_date,
                                           std::chrono::year_month_day today);

// The streak's length as it stands on `today`: still running when its last day is today or
// yesterday (today's puzzle may yet be solved), broken (0) when a day was missed.
std::uint32_t streak_on(std::optional<Streak> kept, std::chrono::year_month_day today);

}  // namespace safe_puzzle
