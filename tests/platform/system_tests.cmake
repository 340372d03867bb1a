# Tests of the system half.
# The clock test runs only with the clock frozen by libfaketime at instants whose reading is
# known, in a zone of our choosing; without it there is nothing to compare with. The instant is
# written in the local time of that zone.
add_executable(system_clock_test system_clock_test.cpp)
target_include_directories(system_clock_test PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(system_clock_test PRIVATE kronvel_platform GTest::gtest_main)
include(${CMAKE_CURRENT_LIST_DIR}/faked_clock_tests.cmake)
kronvel_faked_clock_tests(system_clock_faked
    COMMAND $<TARGET_FILE:system_clock_test>
    ENVIRONMENT "LD_PRELOAD=${KRONVEL_LIBFAKETIME}"
        "ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0" ${KRONVEL_TEST_ENV}
    INSTANTS
        "2024-05-03 10:15:00|UTC|5 5 3 10 15"
        "2023-12-31 23:59:00|UTC|0 12 31 23 59"
        "2024-01-01 08:59:00|Asia/Tokyo|1 1 1 8 59")
kronvel_gtest(scale_test SOURCES scale_test.cpp LIBS kronvel_platform)
kronvel_gtest(system_memory_test SOURCES system_memory_test.cpp LIBS kronvel_platform)
kronvel_gtest(system_directory_test SOURCES system_directory_test.cpp system_listing_test.cpp
    LIBS kronvel_platform)
kronvel_gtest(system_files_test SOURCES system_file_records_test.cpp system_files_test.cpp
    LIBS kronvel_platform)
kronvel_gtest(system_wave_open_test SOURCES system_wave_open_test.cpp LIBS kronvel_platform)
kronvel_gtest(system_wave_play_test SOURCES system_wave_play_test.cpp LIBS kronvel_platform DISPLAY)
# A sound library of SDL's name but without its functions, in a directory of its own, which the
# test puts first on the player's library path.
add_library(system_empty_sdl SHARED system_empty_sdl.cpp)
set_target_properties(system_empty_sdl PROPERTIES NO_SONAME ON OUTPUT_NAME SDL2-2.0 SUFFIX .so.0
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/empty_sdl)
target_link_options(system_empty_sdl PRIVATE -Wl,-soname,libSDL2-2.0.so.0)
kronvel_gtest(system_wave_without_sdl_test SOURCES system_wave_without_sdl_test.cpp
    LIBS kronvel_platform DISPLAY)
target_compile_definitions(system_wave_without_sdl_test PRIVATE
    KRONVEL_EMPTY_SDL_DIR="$<TARGET_FILE_DIR:system_empty_sdl>")
add_dependencies(system_wave_without_sdl_test system_empty_sdl)
