set(KRONVEL_SYSTEM_SOURCES
    clock.cpp
    directory.cpp
    directory_listing.cpp
    dos_errors.cpp
    files.cpp
    memory.cpp
    system.cpp
)
# PathMatchSpecW, for listings that match the long names only.
target_link_libraries(kronvel_platform PRIVATE shlwapi)
