set(KRONVEL_DIALOG_SOURCES
    bwcc_look.cpp
    bwcc_dialog.cpp
    dialog.cpp
    file_dialog.cpp
)
