# Tests of the bar and its dialogs, in the test's own process on a display of its own.
kronvel_gtest(bar_tests
    SOURCES
        bar_drag_test.cpp
        bar_line_test.cpp
    LIBS kronvel_bar kronvel_e2e_support
    DISPLAY)
# A chime minute during a run would sound the beep; keep it off the machine's sound card.
set_property(TEST bar_tests APPEND PROPERTY ENVIRONMENT SDL_AUDIODRIVER=dummy)
