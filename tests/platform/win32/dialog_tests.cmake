# Tests of the Windows backend's dialog half: real dialogs of the dialog manager under Wine, on a
# display of their own, driven with real input.
kronvel_gtest(win32_dialog_transfer_tests
    SOURCES dialog_transfer_test.cpp dialog_user.cpp
    LIBS kronvel_platform
    DISPLAY)
kronvel_gtest(win32_dialog_look_tests
    SOURCES dialog_look_test.cpp dialog_user.cpp
    LIBS kronvel_platform kronvel_resources
    DISPLAY)
kronvel_gtest(win32_dialog_file_open_tests
    SOURCES dialog_file_open_test.cpp dialog_user.cpp
    LIBS kronvel_platform
    DISPLAY)

# The programs of one Wine prefix share one desktop, whatever display each has: the foreground
# window that gets the keys, and the pointer. The dialog tests run in a prefix of their own, one
# after another, so that no other program takes their input or their windows' place.
set(dialog_prefix ${CMAKE_BINARY_DIR}/wine-dialogs)
add_test(NAME win32_dialog_prefix_made COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run cmd /c exit)
add_test(NAME win32_dialog_prefix_ended COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run --end)
set_tests_properties(win32_dialog_prefix_made PROPERTIES FIXTURES_SETUP win32_dialog_prefix)
set_tests_properties(win32_dialog_prefix_ended PROPERTIES FIXTURES_CLEANUP win32_dialog_prefix)
set_tests_properties(win32_dialog_prefix_made win32_dialog_prefix_ended
    win32_dialog_transfer_tests win32_dialog_look_tests win32_dialog_file_open_tests
    PROPERTIES ENVIRONMENT "KRONVEL_WINEPREFIX=${dialog_prefix}")
set_tests_properties(win32_dialog_transfer_tests win32_dialog_look_tests
    win32_dialog_file_open_tests PROPERTIES
    FIXTURES_REQUIRED win32_dialog_prefix RESOURCE_LOCK win32_dialog_prefix)
