# Install rules and packages: a .deb and a .tar.gz on Linux, a .zip for Windows. The documents
# are made when the build is configured, so any install or package finds them, whatever was
# built before it.
include(GNUInstallDirs)

# The .deb's Maintainer field. The default names the project with a stand-in address: whoever
# publishes packages gives their own (-DSAFE_PUZZLE_MAINTAINER="Name <address>").
set(SAFE_PUZZLE_MAINTAINER "The safe-puzzle developers <safe-puzzle@example.org>" CACHE STRING
    "Name and e-mail address of the packages' maintainer")

# The release's dates as the manual page and the changelog write them.
set(user_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${SAFE_PUZZLE_RELEASE_EPOCH})
string(TIMESTAMP SAFE_PUZZLE_RELEASE_DAY "%Y-%m-%d" UTC)
string(TIMESTAMP SAFE_PUZZLE_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(user_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${user_epoch}")
endif()

# gzip -9 -n, as Debian keeps manual pages and changelogs: no name or time in the header.
function(safe_puzzle_gzip file)
  find_program(GZIP_PROGRAM gzip REQUIRED)
  execute_process(COMMAND ${GZIP_PROGRAM} -9 -n -c ${file} OUTPUT_FILE ${file}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(docs ${PROJECT_BINARY_DIR}/docs)
if(WIN32)
  # One folder in the zip: the program with a short note for Windows users and the licence,
  # both with Windows line ends.
  configure_file(docs/windows-readme.txt.in ${docs}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE ${docs}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS safe-puzzle RUNTIME DESTINATION .)
  install(FILES ${docs}/README.txt ${docs}/LICENSE.txt DESTINATION .)
else()
  configure_file(docs/safe-puzzle.1.in ${docs}/safe-puzzle.1 @ONLY)
  safe_puzzle_gzip(${docs}/safe-puzzle.1)
  # The top entry takes the version, the maintainer and the date from here; older entries are
  # written out in the file.
  configure_file(docs/changelog.in ${docs}/changelog @ONLY)
  safe_puzzle_gzip(${docs}/changelog)
  install(TARGETS safe-puzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${docs}/safe-puzzle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The documentation folder as Debian lays it out: the licence is named copyright.
  install(FILES README.md ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
endif()

set(CPACK_PACKAGE_NAME safe-puzzle)
set(CPACK_PACKAGE_VENDOR "The safe-puzzle developers")
set(CPACK_PACKAGE_CONTACT "${SAFE_PUZZLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logic puzzle about a safe's seven-digit code")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Read by cpack: every packaged file gets the release's date unless SOURCE_DATE_EPOCH says
# otherwise, so packing one build twice gives the same bytes.
set(CPACK_SAFE_PUZZLE_RELEASE_EPOCH ${SAFE_PUZZLE_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack_dates.cmake)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SAFE_PUZZLE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The extended description, wrapped as dpkg shows it.
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
      "A safe is locked with a code of seven different digits. Four people each\n"
      "guess a code, and every guess has exactly two digits in the right place,\n"
      "never in neighbouring places. This console program, in Traditional\n"
      "Chinese, solves such puzzles, makes random ones with a unique answer, and\n"
      "makes one for a code of your choice.")
endif()
include(CPack)
