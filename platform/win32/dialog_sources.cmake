set(KRONVEL_DIALOG_SOURCES
    dialog.cpp
    file_dialog.cpp
)
