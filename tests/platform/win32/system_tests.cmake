# Tests of the Windows backend's system half.
# With the tests that hold on every system, the X11 build's too.
kronvel_gtest(win32_system_test
    SOURCES ../system_clock_test.cpp ../system_file_records_test.cpp ../system_listing_test.cpp
        system_clock_test.cpp system_directory_test.cpp system_files_test.cpp
        system_memory_test.cpp system_path_form_test.cpp
    LIBS kronvel_platform)
# Links as a user makes them on the Unix side, which Wine follows; made afresh before each run.
set(link_dir ${CMAKE_CURRENT_BINARY_DIR}/links)
add_test(NAME win32_system_links_made COMMAND sh -c
    "rm -rf '${link_dir}' && mkdir '${link_dir}' && cd '${link_dir}' && ln -s target.cfg kv.cfg && ln -s loop2 loop1 && ln -s loop1 loop2 && ln -s nothing.cfg dangling.cfg")
set_tests_properties(win32_system_links_made PROPERTIES FIXTURES_SETUP win32_links)
set_tests_properties(win32_system_test PROPERTIES FIXTURES_REQUIRED "wine_prefix;win32_links"
    ENVIRONMENT "KRONVEL_WINEPREFIX=${KRONVEL_WINEPREFIX};KRONVEL_LINK_DIR=Z:${link_dir}")

# The clock frozen by libfaketime, preloaded on Wine, at instants whose reading is known, in a
# zone of our choosing; the instant is written in that zone's local time. File times stay real,
# or Wine takes its prefix for out of date, and so do the monotonic clock, which its timers
# keep, and the prefix's server, whoever starts it.
find_file(KRONVEL_WINE_LIBFAKETIME libfaketime.so.1
    PATHS /usr/lib/x86_64-linux-gnu/faketime /usr/lib/faketime
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KRONVEL_WINE_LIBFAKETIME)
    message(FATAL_ERROR "libfaketime not found: install faketime (tools/deps does)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../faked_clock_tests.cmake)
kronvel_faked_clock_tests(win32_system_clock_faked
    COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run $<TARGET_FILE:win32_system_test>
        --gtest_filter=SystemClock.ReadsTheClockThatFaketimeSets
    ENVIRONMENT "KRONVEL_WINEPREFIX=${KRONVEL_WINEPREFIX}"
        "LD_PRELOAD=${KRONVEL_WINE_LIBFAKETIME}" DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1
        FAKETIME_SKIP_CMDS=wineserver64
    PROPERTIES FIXTURES_REQUIRED wine_prefix FAIL_REGULAR_EXPRESSION "SKIPPED"
    INSTANTS
        "2023-12-31 23:59:00|UTC|0 12 31 23 59"
        "2024-01-01 08:59:00|Asia/Tokyo|1 1 1 8 59")

# The wave device through the real multimedia system: as it is built, on a system without any
# sound output; and again beside a sound server of its own.
kronvel_gtest(win32_system_wave_test SOURCES system_wave_test.cpp LIBS kronvel_platform winmm DISPLAY)
set_property(TEST win32_system_wave_test APPEND PROPERTY ENVIRONMENT
    "GTEST_FILTER=SystemWaveWithoutOutput.*")
kronvel_wine_window_test(win32_system_wave_with_sound_server $<TARGET_FILE:win32_system_wave_test>
    LAUNCHER ${PROJECT_SOURCE_DIR}/tools/with-sound-server)
set_property(TEST win32_system_wave_with_sound_server APPEND PROPERTY ENVIRONMENT
    "GTEST_FILTER=-SystemWaveWithoutOutput.*")

# Saves killed at random moments: a loop of saves that the test starts and ends by turns.
add_executable(win32_save_loop save_loop.cpp)
target_include_directories(win32_save_loop PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(win32_save_loop PRIVATE kronvel_settings_file)
kronvel_gtest(win32_save_kill_test SOURCES save_kill_test.cpp LIBS kronvel_settings_file)
add_dependencies(win32_save_kill_test win32_save_loop)
