set(KRONVEL_DESKTOP_SOURCES
    gdi.cpp
    message_box.cpp
    message_queue.cpp
    text.cpp
    timer.cpp
    window.cpp
)
