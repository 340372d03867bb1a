kronvel_gtest(dialog_transfer_tests
    SOURCES dialog_transfer_test.cpp dialog_driver.cpp
    LIBS kronvel_platform
    DISPLAY)
# The window manager's close request comes from the end-to-end tests' tool.
target_compile_definitions(dialog_transfer_tests PRIVATE
    KRONVEL_CLOSE_REQUEST_TOOL="$<TARGET_FILE:send_close_request>")
add_dependencies(dialog_transfer_tests send_close_request)
kronvel_gtest(dialog_file_open_tests
    SOURCES dialog_file_open_test.cpp dialog_driver.cpp
    LIBS kronvel_platform
    DISPLAY)
kronvel_gtest(dialog_look_tests
    SOURCES dialog_look_test.cpp dialog_driver.cpp
    LIBS kronvel_platform kronvel_resources
    DISPLAY)
