#pragma once
// A fresh directory for one test, removed with everything in it afterwards; the current
// directory is put back as it was. Paths cross to the layer as UTF-8.
#include "platform/win32/windows_api.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace kronvel {

// The path as the layer takes it.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

class TempDir {
  public:
    TempDir() : previous(std::filesystem::current_path()) {
        const std::string stem = "kronvel-" + std::to_string(GetCurrentProcessId()) + "-";
        int number = 0;
        do {
            path = std::filesystem::temp_directory_path() / (stem + std::to_string(number++));
        } while (!std::filesystem::create_directory(path));
    }
    ~TempDir() {
        std::filesystem::current_path(previous);
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL); // read-only ones too
        }
        std::filesystem::remove_all(path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& utf8) const { return path / PathOf(utf8); }

    // A file of `size` bytes, each byte its offset.
    std::filesystem::path Write(const std::string& name, size_t size = 0) const {
        std::ofstream out(*this / name, std::ios::binary);
        for (size_t at = 0; at < size; ++at) {
            out.put(char(at));
        }
        return *this / name;
    }

    std::filesystem::path path;

  private:
    std::filesystem::path previous;
};

} // namespace kronvel
