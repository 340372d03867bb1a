#pragma once
// A fresh directory for one test, removed with everything in it afterwards; the current
// directory is put back as it was.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kronvel {

class TempDir {
  public:
    TempDir() : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kronvel-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::filesystem::current_path(previous);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // A file of `size` bytes, each byte its offset.
    std::filesystem::path Write(const std::string& name, size_t size = 0) const {
        std::ofstream out(path / name, std::ios::binary);
        for (size_t at = 0; at < size; ++at) {
            out.put(char(at));
        }
        return path / name;
    }

    std::filesystem::path path;

  private:
    std::filesystem::path previous;
};

} // namespace kronvel
