/*
 * Reads the length straight from the line's `trim_` member, computing nothing itself.
 */
#include "input_line_probe.hpp"

namespace safe_puzzle {

std::uint64_t InputLineProbe::trimmed_size(const InputLine& line) noexcept {
  return line.trim_.trimmed_size();
}

}  // namespace safe_puzzle
