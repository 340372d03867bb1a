# Tests of loading and saving "kv.cfg".
