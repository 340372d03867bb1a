# The desktop half: windows and messages, timers, drawing, buttons, message boxes, bitmaps.
set(KRONVEL_DESKTOP_SOURCES
    bitmaps.cpp
    device_scale.cpp
    bor_button.cpp
    font.cpp
    gdi.cpp
    gdi_objects.cpp
    message_box.cpp
    message_queue.cpp
    modal_loops.cpp
    text.cpp
    timer.cpp
    top_level.cpp
    window.cpp
)
