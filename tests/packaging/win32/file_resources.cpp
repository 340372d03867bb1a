// file_resources FILE: what Explorer's details and Task Manager read of a program file, a
// "Name: value" a line: its version resource's numbers and strings, as the system's own calls
// give them, then the images of its first icon group ("Icon: 48x48, 32 bits"). Of an .ico file,
// its images alone. Exit code 1 when the file cannot be read.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* Keys[] = {L"CompanyName",  L"FileDescription", L"FileVersion",
                                   L"InternalName", L"LegalCopyright",  L"OriginalFilename",
                                   L"ProductName",  L"ProductVersion"};

void PrintVersion(const std::wstring& file) {
    DWORD ignored = 0;
    std::vector<std::byte> data(GetFileVersionInfoSizeW(file.c_str(), &ignored));
    if (data.empty() || !GetFileVersionInfoW(file.c_str(), 0, DWORD(data.size()), data.data()))
        return;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &length)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        std::printf("FileVersionNumbers: %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                    LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                    LOWORD(fixed->dwFileVersionLS));
        std::printf("ProductVersionNumbers: %u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                    LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                    LOWORD(fixed->dwProductVersionLS));
    }
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return;
    const auto* translation = static_cast<const WORD*>(value);
    std::printf("Translation: %04x %u\n", translation[0], translation[1]);
    for (const wchar_t* key : Keys) {
        wchar_t path[96];
        std::swprintf(path, std::size(path), L"\\StringFileInfo\\%04x%04x\\%ls", translation[0],
                      translation[1], key);
        if (VerQueryValueW(data.data(), path, &value, &length))
            std::printf("%ls: %ls\n", key, static_cast<const wchar_t*>(value));
    }
}

// An image's width as icon directories give it: 0 stands for 256.
void PrintIcon(std::uint8_t width, std::uint8_t height, std::uint16_t bits) {
    std::printf("Icon: %dx%d, %u bits\n", width ? width : 256, height ? height : 256, bits);
}

BOOL CALLBACK PrintFirstIconGroup(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR) {
    const HRSRC found = FindResourceW(module, name, type);
    const auto* group = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    if (!group)
        return FALSE;
    // A group: three words, then 14 bytes an image.
    const int count = group[4] | group[5] << 8;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = group + 6 + 14 * i;
        PrintIcon(entry[0], entry[1], std::uint16_t(entry[6] | entry[7] << 8));
    }
    return FALSE;
}

bool PrintIconFile(const std::wstring& file) {
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), {});
    if (data.size() < 6)
        return false;
    // Three words, then 16 bytes an image.
    const int count = data[4] | data[5] << 8;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= int(data.size()); ++i) {
        const std::uint8_t* entry = data.data() + 6 + 16 * i;
        PrintIcon(entry[0], entry[1], std::uint16_t(entry[6] | entry[7] << 8));
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 1;
    const std::wstring file = argv[1];
    if (file.size() > 4 && _wcsicmp(file.c_str() + file.size() - 4, L".ico") == 0)
        return PrintIconFile(file) ? 0 : 1;
    const HMODULE module = LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return 1;
    PrintVersion(file);
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14), PrintFirstIconGroup, 0);
    FreeLibrary(module);
    return 0;
}
