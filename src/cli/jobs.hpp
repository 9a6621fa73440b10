#pragma once
// How many threads a batch may use.

namespace safe_puzzle {

inline constexpr unsigned MAX_JOBS = 256;

// The processors there are, within 1 and MAX_JOBS: the default of --jobs.
unsigned default_job_count();

}  // namespace safe_puzzle
