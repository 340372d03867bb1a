# The licence texts that travel with the Windows program folder, with Windows' line ends:
# LICENSE.txt, Kronvel's own, and THIRD-PARTY-NOTICES.txt, the notices of what the programs carry
# linked in, taken as they stand from the licences that came with Debian's packages of the
# compiler and its libraries.
find_file(KRONVEL_GCC_COPYRIGHT copyright PATHS /usr/share/doc/gcc-mingw-w64-base
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(KRONVEL_MINGW_COPYRIGHT copyright PATHS /usr/share/doc/mingw-w64-x86-64-dev
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KRONVEL_GCC_COPYRIGHT OR NOT KRONVEL_MINGW_COPYRIGHT)
    message(FATAL_ERROR "The notices of the Windows programs are made from the licences of "
                        "Debian's gcc-mingw-w64-base and mingw-w64-x86-64-dev: install them")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${KRONVEL_GCC_COPYRIGHT} ${KRONVEL_MINGW_COPYRIGHT})

# kronvel_excerpt(OUT TEXT FIRST LAST): TEXT from the first FIRST to the end of the LAST after it.
function(kronvel_excerpt out text first last)
    string(FIND "${text}" "${first}" start)
    if(start LESS 0)
        message(FATAL_ERROR "No \"${first}\" in a licence of the compiler's packages")
    endif()
    string(LENGTH "${first}" length)
    math(EXPR after "${start} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 rest)
    string(FIND "${rest}" "${last}" end)
    if(end LESS 0)
        message(FATAL_ERROR "No \"${last}\" after \"${first}\" in a licence of the compiler's "
                            "packages")
    endif()
    string(LENGTH "${last}" length)
    math(EXPR end "${end} + ${length}")
    string(SUBSTRING "${rest}" 0 ${end} rest)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# kronvel_paragraph(OUT TEXT FIRST_LINE): the paragraph of Debian's machine-readable copyright
# file that starts with FIRST_LINE, its text as a reader sees it.
function(kronvel_paragraph out text first_line)
    kronvel_excerpt(paragraph "\n\n${text}" "\n\n${first_line}\n" "\n\n")
    string(STRIP "${paragraph}" paragraph)
    string(REPLACE "\n .\n" "\n\n" paragraph "${paragraph}")
    string(REPLACE "\n " "\n" paragraph "${paragraph}")
    set(${out} "${paragraph}" PARENT_SCOPE)
endfunction()

file(READ ${KRONVEL_GCC_COPYRIGHT} gcc)
kronvel_excerpt(runtime_exception "${gcc}" "GCC RUNTIME LIBRARY EXCEPTION"
    "requirements of the license of GCC.")
file(READ ${KRONVEL_MINGW_COPYRIGHT} mingw)
kronvel_paragraph(winpthreads "${mingw}" "Files: mingw-w64-libraries/winpthreads/*")
kronvel_paragraph(expat "${mingw}" "License: expat")
kronvel_paragraph(pthread_h "${mingw}" "Files: mingw-w64-libraries/winpthreads/include/pthread.h")
string(REGEX MATCH "^[0-9]+" gcc_major ${CMAKE_CXX_COMPILER_VERSION})

set(notices "Kronvel's programs for Windows, kronvel.exe, kronvel-launch.exe and
kronvel-wave-player.exe, and its installer were made with GCC ${gcc_major} and mingw-w64, and carry parts of their libraries
linked in. Kronvel's own licence is in LICENSE.txt.

The GNU C++ library (libstdc++) and GCC's runtime library (libgcc) are free software
under the GNU General Public License, version 3 or later, with the GCC Runtime Library
Exception, version 3.1, which lets programs that GCC compiled carry them under licences
of their own. The exception:

${runtime_exception}

winpthreads, mingw-w64's library of POSIX threads, is under these terms:

${winpthreads}

${expat}

${pthread_h}
")
set(KRONVEL_NOTICES ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
string(REPLACE "\n" "\r\n" notices "${notices}")
file(WRITE ${KRONVEL_NOTICES} "${notices}")

set(KRONVEL_LICENSE_TEXT ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${KRONVEL_LICENSE_TEXT} "${licence}")
