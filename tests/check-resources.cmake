# Run by CTest: fails when a file under the content folders is not in content/resources.cmake
# (so it would not be compiled into the program), or when the list names a file that is gone.
include(${SOURCE_DIR}/content/resources.cmake)
file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/content/texts/* ${SOURCE_DIR}/content/scripture/vi/*
    ${SOURCE_DIR}/content/images/* ${SOURCE_DIR}/content/fonts/*)
set(listed ${VESPERON_TEXTS} ${VESPERON_PICTURES})
set(unlisted ${found})
list(REMOVE_ITEM unlisted ${listed})
set(gone ${listed})
list(REMOVE_ITEM gone ${found})
if(unlisted OR gone)
    list(JOIN unlisted "\n  " unlisted)
    list(JOIN gone "\n  " gone)
    message(FATAL_ERROR "content/resources.cmake does not match the content folders.\n"
        "Not in the list:\n  ${unlisted}\nListed but missing:\n  ${gone}")
endif()
list(LENGTH listed count)
message(STATUS "${count} content files, all listed")
