# The Windows build: kronvel.exe stands alone beside its chimes, and its tests, which run under
# Wine, use GoogleTest built for Windows from the sources Debian's libgtest-dev ships.
add_link_options(-static)
# Sections on whole pages in the file, so that the image is mapped from it, not copied into
# private memory (Wine copies a section that does not start on a page).
add_link_options(-Wl,--file-alignment,4096)
set(KRONVEL_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(EXISTS ${KRONVEL_GTEST_SOURCES}/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    # Before our own warning flags: GoogleTest's sources are not ours to keep free of them.
    add_subdirectory(${KRONVEL_GTEST_SOURCES} googletest EXCLUDE_FROM_ALL)
    set(GTest_FOUND TRUE)
endif()
