#include "cli/batch.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "puzzle/expects.hpp"

namespace safe_puzzle {

namespace {

struct Slot {
  std::string text;
  bool ready = false;
};

// Item k waits in slot k % window. A worker takes item k only once item k - window has been
// handed on, so a slot is never claimed twice.
class OrderedBatch {
 public:
  OrderedBatch(std::uint64_t count, std::uint64_t window,
               const std::function<std::string(std::uint64_t)>& make)
      : count_(count), window_(window), make_(make), slots_(window) {}

  void work() {
    for (;;) {
      std::uint64_t index = 0;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] {
          return stopping_ || next_claim_ == count_ || next_claim_ - next_emit_ < window_;
        });
        if (stopping_ || next_claim_ == count_) {
          return;
        }
        index = next_claim_++;
      }
      std::string text;
      try {
        text = make_(index);
      } catch (...) {
        fail(index, std::current_exception());
        return;
      }
      {
        const std::lock_guard lock(mutex_);
        Slot& slot = slots_[index % window_];
        slot.text = std::move(text);
        slot.ready = true;
      }
      made_.notify_one();
    }
  }

  // The next item in order, once it is made; rethrows what `make` threw for it. Every item before
  // a failed one was claimed before it, so each of them is still made and taken first.
  std::string take(std::uint64_t index) {
    std::string text;
    {
      std::unique_lock lock(mutex_);
      Slot& slot = slots_[index % window_];
      made_.wait(lock, [&] { return slot.ready || failed_index_ == index; });
      if (!slot.ready) {
        std::rethrow_exception(failure_);
      }
      text = std::move(slot.text);
      slot.text = std::string{};
      slot.ready = false;
      ++next_emit_;
    }
    room_.notify_one();
    return text;
  }

  // No item is claimed after this; those in hand are still made.
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
  }

 private:
  // The earliest failure counts: the items before it are still handed on.
  void fail(std::uint64_t index, std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      if (index < failed_index_) {
        failed_index_ = index;
        failure_ = std::move(failure);
      }
    }
    room_.notify_all();
    made_.notify_all();
  }

  static constexpr std::uint64_t NONE_FAILED = std::numeric_limits<std::uint64_t>::max();

  const std::uint64_t count_;
  const std::uint64_t window_;
  const std::function<std::string(std::uint64_t)>& make_;
  std::mutex mutex_;
  std::condition_variable room_;  // a worker may claim the next item
  std::condition_variable made_;  // the item the caller waits for may be ready
  std::vector<Slot> slots_;
  std::uint64_t next_claim_ = 0;
  std::uint64_t next_emit_ = 0;
  bool stopping_ = false;
  std::uint64_t failed_index_ = NONE_FAILED;  // indices stay below count: none is NONE_FAILED
  std::exception_ptr failure_;
};

// Stops the batch and joins its workers when the call that started them ends.
class WorkerGuard {
 public:
  WorkerGuard(OrderedBatch& batch, std::vector<std::thread>& workers)
      : batch_(batch), workers_(workers) {}
  WorkerGuard(const WorkerGuard&) = delete;
  WorkerGuard& operator=(const WorkerGuard&) = delete;
  ~WorkerGuard() {
    batch_.stop();
    for (std::thread& worker : workers_) {
      worker.join();
    }
  }

 private:
  OrderedBatch& batch_;
  std::vector<std::thread>& workers_;
};

}  // namespace

std::thread start_thread(std::function<void()> work) { return std::thread(std::move(work)); }

void run_ordered_batch(std::uint64_t count, unsigned jobs,
                       const std::function<std::string(std::uint64_t)>& make,
                       const std::function<void(std::uint64_t, std::string&)>& emit,
                       const ThreadStarter& start) {
  SAFE_PUZZLE_EXPECTS(jobs >= 1 && jobs <= MAX_JOBS);
  if (count == 0) {
    return;
  }
  const auto workers_wanted = static_cast<unsigned>(std::min<std::uint64_t>(jobs, count));
  OrderedBatch batch(count, std::uint64_t{workers_wanted} * ITEMS_AHEAD_PER_JOB, make);
  std::vector<std::thread> workers;
  workers.reserve(workers_wanted);  // no reallocation while threads run
  // However this call ends, no worker is left running or unjoined (which would abort).
  const WorkerGuard guard(batch, workers);
  try {
    for (unsigned started = 0; started < workers_wanted; ++started) {
      workers.push_back(start([&batch] { batch.work(); }));
    }
  } catch (const std::system_error&) {
    // The system would not give every thread asked for: the ones running do the work.
    if (workers.empty()) {
      throw;
    }
  }
  for (std::uint64_t index = 0; index < count; ++index) {
    std::string text = batch.take(index);
    emit(index, text);
  }
}

}  // namespace safe_puzzle
