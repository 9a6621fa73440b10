# Read by cpack before it packs: stamps every packaged file with the release's date, unless the
# caller set SOURCE_DATE_EPOCH, so that packing one build twice gives the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SAFE_PUZZLE_RELEASE_EPOCH}")
endif()
