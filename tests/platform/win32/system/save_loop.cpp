// Saves the settings in the directory it is given, over and over, until it is killed.
#include "tests/support/saved_settings.h"
#include "ui/settings_file.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    for (int save = 0;; ++save)
        kronvel::SaveSettingsFile(argv[1], kronvel::SavedSettings(argv[1], save % 2));
}
