kronvel_gtest(dialog_transfer_tests
    SOURCES dialog_transfer_test.cpp dialog_driver.cpp
    LIBS kronvel_platform
    DISPLAY)
kronvel_gtest(dialog_file_open_tests
    SOURCES dialog_file_open_test.cpp dialog_driver.cpp
    LIBS kronvel_platform
    DISPLAY)
kronvel_gtest(dialog_look_tests
    SOURCES dialog_look_test.cpp dialog_driver.cpp
    LIBS kronvel_platform kronvel_resources
    DISPLAY)
