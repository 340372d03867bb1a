# Loading and saving "kv.cfg": target kronvel_settings_file.
add_library(kronvel_settings_file STATIC settings_file.cpp)
target_include_directories(kronvel_settings_file PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kronvel_settings_file PUBLIC kronvel_core kronvel_platform)
