set(KRONVEL_SYSTEM_SOURCES
    beep.cpp
    clock.cpp
    directory.cpp
    directory_listing.cpp
    dos_errors.cpp
    files.cpp
    mci.cpp
    mci_threads.cpp
    memory.cpp
    path_form.cpp
)
# PathMatchSpecW, for listings that match the long names only.
target_link_libraries(kronvel_platform PRIVATE shlwapi)
