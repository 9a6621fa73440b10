// The C runtime's argv is in the ANSI code page, where full-width digits and Chinese are lost;
// the command line as the system keeps it is UTF-16.
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include "console/arguments.hpp"
#include "console/utf16.hpp"

namespace safe_puzzle {

std::vector<std::string> program_arguments(int argc, const char* const* argv) {
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) {
    for (int index = 1; index < argc; ++index) {
      arguments.emplace_back(argv[index]);
    }
    return arguments;
  }
  for (int index = 1; index < count; ++index) {
    // wchar_t is UTF-16 on Windows; the cast only changes the character type's name.
    const auto* text = reinterpret_cast<const char16_t*>(wide[index]);
    arguments.push_back(utf16_to_utf8(text));
  }
  LocalFree(static_cast<HLOCAL>(wide));
  return arguments;
}

}  // namespace safe_puzzle
