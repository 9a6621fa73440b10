# {fmt} header-only as the target safe_puzzle_fmt. Natively it is Debian's CMake package; a
# cross build (MinGW-w64) sees Debian's headers through a root of its own that holds them
# alone, as /usr/include would put the build machine's C library before the target's. The page
# (emscripten) formats the catalogue without it (puzzle/words.cpp): lean, {fmt} added 45 KB to
# its WebAssembly (162 KB as it comes), and the site has 300 KiB in all.
if(TARGET safe_puzzle_fmt)
  return()
endif()
add_library(safe_puzzle_fmt INTERFACE)
if(EMSCRIPTEN)
  return()
elseif(NOT CMAKE_CROSSCOMPILING)
  find_package(fmt CONFIG REQUIRED)
  target_link_libraries(safe_puzzle_fmt INTERFACE fmt::fmt-header-only)
else()
  set(fmt_root ${CMAKE_BINARY_DIR}/fmt-root/include)
  if(NOT EXISTS ${fmt_root}/fmt)
    if(NOT EXISTS /usr/include/fmt/format.h)
      message(FATAL_ERROR "{fmt}'s headers are missing: install libfmt-dev (scripts/need build)")
    endif()
    file(MAKE_DIRECTORY ${fmt_root})
    file(CREATE_LINK /usr/include/fmt ${fmt_root}/fmt SYMBOLIC)
  endif()
  target_include_directories(safe_puzzle_fmt SYSTEM INTERFACE ${fmt_root})
  target_compile_definitions(safe_puzzle_fmt INTERFACE FMT_HEADER_ONLY=1)
endif()
