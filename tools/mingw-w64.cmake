# Cross-builds the Windows program with mingw-w64 (Debian g++-mingw-w64-x86-64-posix: the posix
# thread model, for std::thread and std::mutex).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KRONVEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KRONVEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KRONVEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KRONVEL_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KRONVEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
