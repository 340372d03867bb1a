# The desktop half: windows and messages, timers, drawing, buttons, message boxes, bitmaps.
set(KRONVEL_DESKTOP_SOURCES
    bitmaps.cpp
    bor_button.cpp
    desktop_scale.cpp
    display.cpp
    font.cpp
    gdi.cpp
    gdi_objects.cpp
    message_box.cpp
    message_queue.cpp
    modal_window.cpp
    scaled_window.cpp
    surface.cpp
    timer.cpp
    top_level.cpp
    window.cpp
)
