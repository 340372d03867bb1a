set(KRONVEL_SYSTEM_SOURCES
    beep.cpp
    clock.cpp
    directory.cpp
    directory_listing.cpp
    dos_errors.cpp
    files.cpp
    mci.cpp
    memory.cpp
    path_form.cpp
    wave_devices.cpp
    wave_player.cpp
)

# The wave player program: the sound library and all that it brings in live in a process of its
# own for each sound, never in the bar. It goes beside the bar in the build tree, and into
# libexec when installed; the bar looks for it in both places relative to itself.
add_executable(kronvel-wave-player
    audio_output.cpp
    tone.cpp
    wave_playback.cpp
    wave_file.cpp
    wave_player_main.cpp
)
set_target_properties(kronvel-wave-player PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(kronvel-wave-player PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kronvel-wave-player PRIVATE SDL2::SDL2)
# As for the bar: the C++ library's archive, one shared library fewer to load at each sound.
if(NOT KRONVEL_SANITIZE)
    target_link_options(kronvel-wave-player PRIVATE -static-libstdc++)
endif()
add_dependencies(kronvel_platform kronvel-wave-player)

include(GNUInstallDirs)
set(KRONVEL_PLAYER_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kronvel)
file(RELATIVE_PATH player_from_bin /${CMAKE_INSTALL_BINDIR} /${KRONVEL_PLAYER_INSTALL_DIR})
target_compile_definitions(kronvel_platform PRIVATE KRONVEL_PLAYER_FROM_BIN="${player_from_bin}")
install(TARGETS kronvel-wave-player RUNTIME DESTINATION ${KRONVEL_PLAYER_INSTALL_DIR})
