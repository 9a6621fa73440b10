# GoogleTest for the unit tests: Debian's libgtest-dev when it is found, else Debian's googletest
# sources built here, which is how a cross build gets it. A build that hides GTest
# (-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON) uses neither. Defines GTest::gtest_main when found.
find_package(GTest QUIET)
if(NOT TARGET GTest::gtest_main AND NOT CMAKE_DISABLE_FIND_PACKAGE_GTest)
  set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
      "GoogleTest sources, built when no installed GoogleTest is found")
  if(EXISTS ${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  endif()
endif()
