# nlohmann::json (header-only) as the target safe_puzzle_json, for what the scorer reads.
# Natively it is Debian's CMake package; a cross build (MinGW-w64) sees Debian's header through
# a root of its own that holds it alone, as /usr/include would put the build machine's C
# library before the target's. The page reads no JSON files and needs none of it.
if(TARGET safe_puzzle_json)
  return()
endif()
add_library(safe_puzzle_json INTERFACE)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3.2 REQUIRED)
  target_link_libraries(safe_puzzle_json INTERFACE nlohmann_json::nlohmann_json)
else()
  set(json_root ${CMAKE_BINARY_DIR}/nlohmann-json-root/include)
  if(NOT EXISTS ${json_root}/nlohmann)
    if(NOT EXISTS /usr/include/nlohmann/json.hpp)
      message(FATAL_ERROR "nlohmann::json's header is missing: install nlohmann-json3-dev "
                          "(scripts/need build)")
    endif()
    file(MAKE_DIRECTORY ${json_root})
    file(CREATE_LINK /usr/include/nlohmann ${json_root}/nlohmann SYMBOLIC)
  endif()
  target_include_directories(safe_puzzle_json SYSTEM INTERFACE ${json_root})
endif()
