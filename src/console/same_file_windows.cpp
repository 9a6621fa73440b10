/*
 * Compares volume serial number and file index, both read through open handles, so another name
 * for the output file matches too.
 */
#include <windows.h>

#include "console/same_file.hpp"

namespace safe_puzzle {

bool is_standard_output(const std::filesystem::path& path) {
  BY_HANDLE_FILE_INFORMATION output{};
  if (GetFileInformationByHandle(GetStdHandle(STD_OUTPUT_HANDLE), &output) == 0) {
    return false;  // a console or a pipe: no file to share
  }
  // Access 0 with full sharing keeps this open from clashing with the handle already writing the
  // file; the backup flag lets directories open.
  const HANDLE named_handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (named_handle == INVALID_HANDLE_VALUE) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION named{};
  const bool known = GetFileInformationByHandle(named_handle, &named) != 0;
  CloseHandle(named_handle);
  return known && named.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
         named.nFileIndexHigh == output.nFileIndexHigh &&
         named.nFileIndexLow == output.nFileIndexLow;
}

}  // namespace safe_puzzle
