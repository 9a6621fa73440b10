#include "input_line_probe.hpp"

namespace safe_puzzle {

std::uint64_t InputLineProbe::trimmed_size(const InputLine& line) noexcept {
  return line.trimmed_size_;
}

}  // namespace safe_puzzle
