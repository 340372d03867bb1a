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

