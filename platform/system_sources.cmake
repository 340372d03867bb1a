set(KRONVEL_SYSTEM_SOURCES
    clock.cpp
    directory.cpp
    directory_listing.cpp
    dos_errors.cpp
    files.cpp
    memory.cpp
)
