# Cross-building the Windows program on Debian with MinGW-w64, tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CLI11 is header-only, so Debian's copy (libcli11-dev) serves this build too. Its CMake package
# names all of /usr/include, which would put the build machine's C library headers before
# MinGW-w64's; the search sees instead a root of the build's own that holds CLI11's package and
# headers alone.
set(cli11_root ${CMAKE_BINARY_DIR}/cli11-root)
if(EXISTS /usr/share/cmake/CLI11 AND NOT EXISTS ${cli11_root}/usr/include/CLI)
  file(MAKE_DIRECTORY ${cli11_root}/usr/include)
  file(CREATE_LINK /usr/include/CLI ${cli11_root}/usr/include/CLI SYMBOLIC)
  file(COPY /usr/share/cmake/CLI11 DESTINATION ${cli11_root}/usr/share/cmake)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${cli11_root})

# One self-contained .exe: no MinGW runtime DLL to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine from the PATH, or the one WINE names (or -DWINE_PROGRAM=...), started with address
# randomization off. Debian 12's Wine 8 runs without its preloader, so with randomization the
# loader's heap now and then covers the fixed address of a page every Windows process needs,
# and Wine ends at once with status 1 (about once in 8,000 starts).
find_program(WINE_PROGRAM NAMES $ENV{WINE} wine)
find_program(SETARCH_PROGRAM setarch)
if(WINE_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
  if(SETARCH_PROGRAM)
    execute_process(COMMAND uname -m OUTPUT_VARIABLE host_machine OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SETARCH_PROGRAM} ${host_machine} -R ${WINE_PROGRAM})
  endif()
endif()
