#pragma once
// The two settings that the save loop writes by turns.
#include "core/settings.h"

#include <string>

namespace kronvel {

inline Settings SavedSettings(const std::string& startDir, int which) {
    Settings settings{};
    FillDefaults(settings, startDir, PathStyle::Dos);
    settings.WindowX = int16_t(which + 1);
    return settings;
}

} // namespace kronvel
