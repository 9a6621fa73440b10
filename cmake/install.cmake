# Install rules and packages: a .deb and a .tar.gz on Linux, a .zip for Windows.
include(GNUInstallDirs)

if(WIN32)
  # The zip holds the program with its README and licence, side by side.
  install(TARGETS safe-puzzle RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
else()
  install(TARGETS safe-puzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Manual pages are kept compressed, as Debian expects.
  find_program(GZIP_PROGRAM gzip)
  if(GZIP_PROGRAM)
    set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/safe-puzzle.1.gz)
    add_custom_command(
      OUTPUT ${manual_page}
      COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/docs/safe-puzzle.1 > ${manual_page}
      DEPENDS docs/safe-puzzle.1
      VERBATIM)
    add_custom_target(manual-page ALL DEPENDS ${manual_page})
  else()
    set(manual_page docs/safe-puzzle.1)
  endif()
  install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME safe-puzzle)
set(CPACK_PACKAGE_VENDOR "The safe-puzzle developers")
set(CPACK_PACKAGE_CONTACT "The safe-puzzle developers <safe-puzzle@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logic puzzle about a safe's seven-digit code")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PACKAGE_DESCRIPTION
      "A safe is locked with a code of seven different digits; four people each guess a code, \
and each guess has exactly two digits in the right place, never in neighbouring places. This \
console program, in Traditional Chinese, solves such puzzles, makes random ones with a unique \
answer, and makes one for a code of your choice.")
endif()
include(CPack)
