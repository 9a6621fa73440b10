/*
 * Compares device and inode numbers, so a link to the output file matches as well as its own name.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "console/same_file.hpp"

namespace safe_puzzle {

bool is_standard_output(const std::filesystem::path& path) {
  struct stat named {};
  struct stat output {};
  if (::stat(path.c_str(), &named) != 0 || ::fstat(STDOUT_FILENO, &output) != 0) {
    return false;
  }
  return named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

}  // namespace safe_puzzle
