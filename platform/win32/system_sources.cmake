set(KRONVEL_SYSTEM_SOURCES
    system.cpp
)
