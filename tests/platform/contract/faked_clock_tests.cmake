# kronvel_faked_clock_tests(prefix COMMAND command... ENVIRONMENT variables...
#                           [PROPERTIES properties...] INSTANTS instants...)
# One test for each instant "local time|zone|reading", named prefix_<time zone>: the command with
# the clock frozen by libfaketime at that time in that zone, and the reading (weekday, month, day,
# hour, minute) that the clock test expects of it. ENVIRONMENT names the rest, libfaketime too.
function(kronvel_faked_clock_tests prefix)
    cmake_parse_arguments(ARG "" "" "COMMAND;ENVIRONMENT;PROPERTIES;INSTANTS" ${ARGN})
    foreach(instant IN LISTS ARG_INSTANTS)
        string(REPLACE "|" ";" fields "${instant}")
        list(GET fields 0 time)
        list(GET fields 1 zone)
        list(GET fields 2 reading)
        string(MAKE_C_IDENTIFIER "${time} ${zone}" name)
        add_test(NAME ${prefix}_${name} COMMAND ${ARG_COMMAND})
        set_tests_properties(${prefix}_${name} PROPERTIES ${ARG_PROPERTIES} ENVIRONMENT
            "FAKETIME=${time};TZ=${zone};KRONVEL_EXPECTED_CLOCK=${reading};${ARG_ENVIRONMENT}")
    endforeach()
endfunction()
