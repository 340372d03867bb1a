# Tests of loading and saving "kv.cfg".
kronvel_gtest(settings_file_tests
    SOURCES
        settings_file_test_support.cpp
        settings_file_load_tests.cpp
        settings_file_save_tests.cpp
        settings_file_link_tests.cpp
    LIBS kronvel_settings_file)
