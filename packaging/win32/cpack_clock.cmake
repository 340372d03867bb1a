# The clock of the Windows packages, read by cpack before each one: the time of the last commit,
# unless SOURCE_DATE_EPOCH names one, so that one source gives the same packages wherever and
# whenever they are made. The programs' stripping takes it for their PE time stamps, and
# stage.cmake for the files' times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KRONVEL_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT epoch MATCHES "^[0-9]+$")
        # A source without its history: git archive gives a tarball's files the commit's time.
        file(TIMESTAMP "${CPACK_KRONVEL_SOURCE_DIR}/CMakeLists.txt" epoch "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
