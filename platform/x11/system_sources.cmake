set(KRONVEL_SYSTEM_SOURCES
    audio_output.cpp
    beep.cpp
    clock.cpp
    directory.cpp
    directory_listing.cpp
    dos_errors.cpp
    files.cpp
    mci.cpp
    memory.cpp
    sdl_library.cpp
    wave_devices.cpp
    wave_playback.cpp
    wave_sound.cpp
)

# SDL2 is loaded by hand at the first sound (sdl_library.cpp); its headers give the types and
# the constants, so the platform and the tests that look into the audio output compile against
# them without linking the library.
get_target_property(sdl_include_directories SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
add_library(kronvel_sdl_headers INTERFACE)
target_include_directories(kronvel_sdl_headers INTERFACE ${sdl_include_directories})
