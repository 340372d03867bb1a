# Run by cpack on the staged program folder before it packs it: every file takes the time of
# SOURCE_DATE_EPOCH (the installer keeps each file's time, the zip too). For the installer, the
# files are listed in one order and its helper is stripped beside them.
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${staged}" "${staged}/*")
list(SORT files)
foreach(file IN LISTS files)
    if(file MATCHES "/")
        message(FATAL_ERROR "The program folder holds a folder, which the installer does not "
                            "list: ${file}")
    endif()
endforeach()
execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${staged}" ${files}
    WORKING_DIRECTORY "${staged}" COMMAND_ERROR_IS_FATAL ANY)

if(CPACK_GENERATOR STREQUAL "NSIS")
    set(lists "!macro KronvelInstallFiles\n")
    foreach(file IN LISTS files)
        string(APPEND lists "  File \"${staged}/${file}\"\n")
    endforeach()
    string(APPEND lists "!macroend\n!macro KronvelRemoveFiles\n")
    foreach(file IN LISTS files)
        string(APPEND lists "  Delete \"$INSTDIR\\${file}\"\n")
    endforeach()
    string(APPEND lists "!macroend\n")
    file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/kronvel-files.nsh" "${lists}")
    set(helper "${CPACK_TOPLEVEL_DIRECTORY}/kronvel-setup-helper.exe")
    execute_process(COMMAND "${CPACK_KRONVEL_STRIP}" --strip-all -o "${helper}"
                            "${CPACK_KRONVEL_SETUP_HELPER}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${helper}"
        COMMAND_ERROR_IS_FATAL ANY)
endif()
