// What the page asks of the daily puzzle: the seed of a date's puzzle and the player's streak.
// The page then opens the seed's puzzle as any other (web_seed_puzzle); a date and a kept
// streak, read from a link or from storage, are checked here before anything uses them.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "generate/daily.hpp"
#include "text/page_json.hpp"
#include "web/give.hpp"
#include "web/page_input.hpp"

namespace safe_puzzle::web {

namespace {

// No longer than the days from 0001-01-01 to 9999-12-31: a kept count beyond it was not written
// by the page.
constexpr std::uint32_t LONGEST_STREAK = 3'652'059;

// A streak as the page keeps it ("2026-12-15" and "3"); nothing when either part is missing or
// not one the page writes, so a broken record counts as no streak rather than stopping play.
std::optional<Streak> kept_streak(std::string_view last_text, std::string_view days_text) {
  const std::optional<std::chrono::year_month_day> last = parse_date(last_text);
  const std::optional<std::uint64_t> days = parse_whole(days_text, LONGEST_STREAK);
  if (!last || !days || *days < 1) {
    return std::nullopt;
  }
  return Streak{*last, static_cast<std::uint32_t>(*days)};
}

std::string streak_json(std::optional<Streak> streak, std::uint32_t days_now) {
  JsonObject object;
  object.add("ok", true).add("days", static_cast<std::int64_t>(days_now));
  if (streak) {
    object.add("last", date_text(streak->last))
        .add("kept", static_cast<std::int64_t>(streak->days));
  }
  return object.text();
}

std::string date_error_json(std::string_view text) {
  return JsonObject()
      .add("ok", false)
      .add("error", "date")
      .add("value", text)
      .add("text", "日期「" + std::string{text} + "」不正確：必須是 YYYY-MM-DD 形式的日期。")
      .text();
}

}  // namespace

}  // namespace safe_puzzle::web

using namespace safe_puzzle;
using namespace safe_puzzle::web;

extern "C" {

// The seed of the puzzle of a date written YYYY-MM-DD, as a string (JavaScript's numbers
// cannot hold every seed).
EMSCRIPTEN_KEEPALIVE const char* web_daily(const char* date_text_in) {
  const std::optional<std::chrono::year_month_day> date = parse_date(date_text_in);
  if (!date) {
    return give(date_error_json(date_text_in));
  }
  return give(JsonObject()
                  .add("ok", true)
                  .add("date", date_text(*date))
                  .add("seed", std::to_string(daily_seed(*date)))
                  .text());
}

// The kept streak (its last day and length, as the page stores them) as it stands on `today`:
// `days` to show, and `last` and `kept` to store back. A broken record is no streak.
EMSCRIPTEN_KEEPALIVE const char* web_streak(const char* last, const char* days,
                                            const char* today_text) {
  const std::optional<std::chrono::year_month_day> today = parse_date(today_text);
  if (!today) {
    return give(date_error_json(today_text));
  }
  const std::optional<Streak> kept = kept_streak(last, days);
  return give(streak_json(kept, streak_on(kept, *today)));
}

// The streak after the puzzle of `puzzle_date` is solved on `today`.
EMSCRIPTEN_KEEPALIVE const char* web_streak_solved(const char* last, const char* days,
                                                   const char* puzzle_date_text,
                                                   const char* today_text) {
  const std::optional<std::chrono::year_month_day> puzzle_date = parse_date(puzzle_date_text);
  const std::optional<std::chrono::year_month_day> today = parse_date(today_text);
  if (!puzzle_date || !today) {
    return give(date_error_json(puzzle_date ? today_text : puzzle_date_text));
  }
  const std::optional<Streak> streak =
      streak_after_solving(kept_streak(last, days), *puzzle_date, *today);
  return give(streak_json(streak, streak_on(streak, *today)));
}

}  // extern "C"
