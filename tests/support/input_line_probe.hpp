#pragma once
// What tests check inside an InputLine that the program never asks for.

#include <cstdint>

#include "console/input_line.hpp"

namespace safe_puzzle {

struct InputLineProbe {
  // The length in bytes of the whole line without its leading and trailing White_Space, however
  // little of it was kept.
  static std::uint64_t trimmed_size(const InputLine& line) noexcept;
};

}  // namespace safe_puzzle
