#pragma once
// Whether a path names the file standard output already writes to, so that a command writing a
// second file can refuse one that would truncate and interleave with its own output.

#include <filesystem>

namespace safe_puzzle {

// False when the path names no existing file or standard output is no file (a terminal, a pipe
// that is not the path's).
bool is_standard_output(const std::filesystem::path& path);

}  // namespace safe_puzzle
