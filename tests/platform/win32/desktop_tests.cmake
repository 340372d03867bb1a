# Tests of the Windows backend's desktop half.
