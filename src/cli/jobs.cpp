#include "cli/jobs.hpp"

#include <algorithm>
#include <thread>

namespace safe_puzzle {

unsigned default_job_count() {
  // hardware_concurrency() is 0 when the count is not known.
  return std::clamp(std::thread::hardware_concurrency(), 1U, MAX_JOBS);
}

}  // namespace safe_puzzle
