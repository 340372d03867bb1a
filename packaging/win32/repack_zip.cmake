# Run by cpack after it has packed: the zip is packed again with Info-ZIP, in one order, with
# no times but its files' own (libarchive's zip keeps the time each was last read and changed)
# and those in UTC, so that it is the same wherever and whenever it is made.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
if(NOT CPACK_KRONVEL_ZIP)
    message(FATAL_ERROR "Packing the zip the same every time takes Info-ZIP's zip: install it")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT files)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE "${package}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0
                            "${CPACK_KRONVEL_ZIP}" -X -D -q -9 "${package}" ${files}
        WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
