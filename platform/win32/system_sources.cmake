set(KRONVEL_SYSTEM_SOURCES
    clock.cpp
    memory.cpp
    system.cpp
)
