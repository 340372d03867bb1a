#include "packaging/win32/user_folder.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shlobj.h>

namespace kronvel {

std::wstring UserFolder() {
    PWSTR roaming = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)))
        folder = std::wstring(roaming) + L"\\Kronvel";
    CoTaskMemFree(roaming);
    return folder;
}

} // namespace kronvel
