# Loading and saving "kv.cfg": target kronvel_settings_file.
