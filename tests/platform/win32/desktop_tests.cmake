# Tests of the Windows backend's desktop half: one program, on a display of its own, with the
# tests of the screen, the mouse, window objects and messages that every backend passes.
kronvel_gtest(win32_desktop_test
    SOURCES desktop_screen.cpp ../desktop_screen_test.cpp ../desktop_objects_test.cpp
            desktop_window_test.cpp desktop_input_test.cpp desktop_messages_test.cpp
            desktop_program_file_test.cpp desktop_scale_test.cpp
    LIBS kronvel_platform kronvel_resources DISPLAY)
add_dependencies(win32_desktop_test kronvel) # whose icon and manifest it reads
