#pragma once
// The progress line of a long batch: puzzles done, the total and the time left.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "puzzle/language.hpp"

namespace safe_puzzle {

using ProgressClock = std::chrono::steady_clock;

// A batch quicker than this shows no line at all.
inline constexpr std::chrono::milliseconds PROGRESS_QUIET_TIME{1000};
// The line is written again at most this often.
inline constexpr std::chrono::milliseconds PROGRESS_REFRESH_TIME{250};

// The longest time left a line shows (about 3,000 years): a longer estimate is shown as this.
inline constexpr std::chrono::seconds LONGEST_TIME_LEFT{100'000'000'000};

// "已完成 120/1000 題，約剩 12 秒".
// A time left outside [0, LONGEST_TIME_LEFT] is shown as the nearer end.
// In English "120/1000 puzzles done, about 12 s left".
std::string progress_text(std::uint64_t done, std::uint64_t total, std::chrono::seconds left,
                          Language language = Language::TraditionalChinese);

// Shows a batch's progress through `show` (Console::progress) once the batch has run for
// PROGRESS_QUIET_TIME, and clears the line when it ends however it ends. With no `show`, it
// does nothing. Used on one thread, the one that hands the puzzles on.
class BatchProgress {
 public:
  BatchProgress(std::function<void(std::string_view)> show, std::uint64_t total,
                ProgressClock::time_point start, Language language = Language::TraditionalChinese);
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;
  ~BatchProgress();

  // `done` puzzles are out at `now`; the time left is foreseen from the pace so far.
  void update(std::uint64_t done, ProgressClock::time_point now);

 private:
  std::function<void(std::string_view)> show_;
  std::uint64_t total_;
  ProgressClock::time_point start_;
  ProgressClock::time_point shown_at_;
  Language language_;
  bool shown_ = false;
};

}  // namespace safe_puzzle
