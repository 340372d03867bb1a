# Tests of the desktop half.
