# Tests of the desktop half.
find_package(X11 REQUIRED)

kronvel_gtest(desktop_messages_test SOURCES desktop_messages_test.cpp LIBS kronvel_platform)
kronvel_gtest(desktop_window_test SOURCES desktop_window_test.cpp desktop_x11.cpp
    LIBS kronvel_platform X11::X11 DISPLAY)
