#pragma once
// What solving a puzzle costs a person, in figures beside its grade: the one place that says
// how effort is measured, so that the bank and anything else that reports it agree.

#include <cstddef>

#include "reasoning/reasoning.hpp"

namespace safe_puzzle {

struct Effort {
  std::size_t steps = 0;       // the path's numbered steps
  std::size_t characters = 0;  // of the steps' lines as `solve --steps` writes them in Chinese
  int hardest_level = 0;       // the highest level of a step (1 to 4), 0 for no step
};

// Counted in one language whatever the output's, so that banks in either language agree.
Effort path_effort(const ReasoningPath& path);

}  // namespace safe_puzzle
