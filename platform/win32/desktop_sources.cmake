# The desktop half: windows and messages, timers, drawing, buttons, message boxes, bitmaps.
set(KRONVEL_DESKTOP_SOURCES
    bitmaps.cpp
    bor_button.cpp
    gdi.cpp
    gdi_objects.cpp
    font.cpp
    message_box.cpp
    message_queue.cpp
    text.cpp
    timer.cpp
    window.cpp
)
