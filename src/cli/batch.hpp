#pragma once
// An ordered batch on several threads: items are made in any order and handed on in order.

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "cli/jobs.hpp"

namespace safe_puzzle {

// How many items may be made ahead of the one being handed on, per thread: enough that one slow
// item does not leave the other threads idle, few enough that memory stays flat.
inline constexpr unsigned ITEMS_AHEAD_PER_JOB = 8;

// Starts a thread that runs `work`: a seam, so that tests can make starting fail.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
std::thread start_thread(std::function<void()> work);

// Calls `make(k)` for every k from 0 to count-1 on up to `jobs` worker threads, and `emit(k,
// text)` on the calling thread in order of k, each as soon as it and all before it are made.
// At most ITEMS_AHEAD_PER_JOB * jobs items are made but not yet handed on, whatever the count.
// When `make(k)` throws, every item before k is still handed on, and then the exception comes
// out of this call; when `emit` throws, it comes out at once. Either way the workers stop after
// the item each has in hand, and so does a failure to start them (from `start`). `make` must be
// safe to call from several threads at once.
// Precondition: 1 <= jobs <= MAX_JOBS.
void run_ordered_batch(std::uint64_t count, unsigned jobs,
                       const std::function<std::string(std::uint64_t)>& make,
                       const std::function<void(std::uint64_t, std::string&)>& emit,
                       const ThreadStarter& start = start_thread);

}  // namespace safe_puzzle
