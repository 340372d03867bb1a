# Tests of the Windows backend's dialog half.
