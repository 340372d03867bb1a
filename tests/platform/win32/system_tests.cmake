# Tests of the Windows backend's system half.
