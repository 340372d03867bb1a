# The Windows build: kronvel.exe stands alone beside its chimes, and its tests, which run under
# Wine, use GoogleTest built for Windows from the sources Debian's libgtest-dev ships.
add_link_options(-static)
set(KRONVEL_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(EXISTS ${KRONVEL_GTEST_SOURCES}/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    # Before our own warning flags: GoogleTest's sources are not ours to keep free of them.
    add_subdirectory(${KRONVEL_GTEST_SOURCES} googletest EXCLUDE_FROM_ALL)
    set(GTest_FOUND TRUE)
endif()
