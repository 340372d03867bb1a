# The desktop half: application, windows and messages, timers, drawing, buttons, message boxes,
# resources.
set(KRONVEL_DESKTOP_SOURCES
    application.cpp
    controls.cpp
    gdi_drawing.cpp
    gdi_objects.cpp
    message_box.cpp
    message_queue.cpp
    native_bor_button.cpp
    native_display.cpp
    native_font.cpp
    native_surface.cpp
    native_top_level.cpp
    resources.cpp
    timer.cpp
    window.cpp
    window_registry.cpp
)
