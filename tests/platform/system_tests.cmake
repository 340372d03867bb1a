# Tests of the system half.
