# Tests of the desktop half.
find_package(X11 REQUIRED)

kronvel_gtest(desktop_messages_test SOURCES desktop_messages_test.cpp desktop_objects_test.cpp
    LIBS kronvel_platform)
# A second connection to the X server, for the window tests and the close-request tool.
add_library(kronvel_x11_test_support STATIC desktop_x11.cpp)
target_include_directories(kronvel_x11_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kronvel_x11_test_support PUBLIC kronvel_platform PRIVATE X11::X11)

kronvel_gtest(desktop_window_test SOURCES desktop_screen_test.cpp desktop_window_test.cpp
    LIBS kronvel_x11_test_support DISPLAY)

kronvel_gtest(desktop_main_window_test SOURCES desktop_main_window_test.cpp dialog_driver.cpp
    LIBS kronvel_platform DISPLAY)
