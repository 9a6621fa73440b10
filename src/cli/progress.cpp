/*
 * Turns the count of finished puzzles and the time run so far into a line that foresees the time
 * left. `update` decides whether a line is due, reckons the rest from the average pace since the
 * start and passes the text to `show_`; the destructor clears a line that was shown.
 */
#include "cli/progress.hpp"

#include <algorithm>
#include <cmath>

#include "puzzle/words.hpp"

namespace safe_puzzle {

namespace {

std::string duration_text(std::chrono::seconds left, Language language) {
  constexpr long long MINUTE = 60;
  constexpr long long HOUR = 60 * MINUTE;
  const long long seconds = std::clamp(left, std::chrono::seconds{0}, LONGEST_TIME_LEFT).count();
  if (seconds < MINUTE) {
    return say(Message::Seconds, language, {std::to_string(seconds)});
  }
  if (seconds < HOUR) {
    return say(Message::MinutesSeconds, language,
               {std::to_string(seconds / MINUTE), std::to_string(seconds % MINUTE)});
  }
  // Leftover seconds are dropped: 3725 s gives 3725 / 3600 = 1 hour and 125 / 60 = 2 minutes.
  return say(Message::HoursMinutes, language,
             {std::to_string(seconds / HOUR), std::to_string(seconds % HOUR / MINUTE)});
}

}  // namespace

std::string progress_text(std::uint64_t done, std::uint64_t total, std::chrono::seconds left,
                          Language language) {
  return say(Message::Progress, language,
             {std::to_string(done), std::to_string(total), duration_text(left, language)});
}

BatchProgress::BatchProgress(std::function<void(std::string_view)> show, std::uint64_t total,
                             ProgressClock::time_point start, Language language)
    : show_(std::move(show)), total_(total), start_(start), shown_at_(start), language_(language) {}

BatchProgress::~BatchProgress() {
  // `shown_` is set only after a call of `show_`, so an empty `show_` is not called here.
  if (shown_) {
    show_("");
  }
}

void BatchProgress::update(std::uint64_t done, ProgressClock::time_point now) {
  const auto elapsed = now - start_;
  // A `done` of 0 would divide by zero below, and one past `total_` would wrap the unsigned
  // difference.
  if (!show_ || done == 0 || done >= total_ || elapsed < PROGRESS_QUIET_TIME ||
      (shown_ && now - shown_at_ < PROGRESS_REFRESH_TIME)) {
    return;
  }
  // As a double: a count near 2^64 times nanoseconds would overflow any integer. Clamped before
  // rounding, since llround of a value past its range gives a negative time.
  const double left = std::chrono::duration<double>(elapsed).count() *
                      static_cast<double>(total_ - done) / static_cast<double>(done);
  const double shown_left = std::clamp(left, 0.0, static_cast<double>(LONGEST_TIME_LEFT.count()));
  // 120 of 1000 done after 3 s leaves 3 * 880 / 120 = 22 s.
  show_(progress_text(done, total_, std::chrono::seconds{std::llround(shown_left)}, language_));
  shown_ = true;
  shown_at_ = now;
}

}  // namespace safe_puzzle
