#pragma once
// A fresh directory for one test, removed with everything in it afterwards; the current
// directory is put back as it was. Names cross to the platform layer as UTF-8 on every system.
#include <filesystem>
#include <fstream>
#include <random>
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
        std::random_device random;
        do {
            path = std::filesystem::temp_directory_path() / ("kronvel-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // What a test made read-only is made writable first.
    ~TempDir() {
        std::filesystem::current_path(previous);
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
        std::filesystem::remove_all(path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / PathOf(name); }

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
