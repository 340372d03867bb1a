#pragma once
// The file-open tests of every system: a directory of two waves, one in upper case, a text file
// and a subdirectory with a wave of its own, current while a test runs; the name buffer the
// dialog fills, holding "*.wav" at first; and what differs between the systems' File Open, said
// once by each backend's tests (tests/platform/x11/dialogs/file_open_ways.cpp,
// tests/platform/win32/dialogs/file_open_ways.cpp).
#include "platform/file_dialog.h"
#include "tests/platform/contract/dialog_user.h"
#include "tests/support/user_thread.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace kronvel::test {

// A fresh directory of the test's own, not made yet.
std::filesystem::path NewFileOpenRoot();
// The dialog's choice of `name` in `directory`, in the system's form of a full path.
std::string ChosenPath(const std::filesystem::path& directory, const std::string& name);
// A folder's name as typed to open it with Enter.
std::string TypedFolder(const std::string& name);
// A name typed into the name field so that it goes behind the directory that the field shows
// at first, where it shows one.
void TypeBehindTheField(const DialogUser& user, const std::string& name);

class FileOpenDialog : public testing::Test {
  protected:
    void SetUp() override {
        root = NewFileOpenRoot();
        std::filesystem::create_directories(root / "Sub");
        for (const char* file : {"Bird.WAV", "chime.wav", "notes.txt", "Sub/Low.wav"})
            std::ofstream(root / file) << "RIFF";
        startDir = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }

    void TearDown() override {
        std::filesystem::current_path(startDir);
        std::filesystem::remove_all(root);
    }

    // Runs the dialog over the buffer, its choice held to `fit` bytes, while `part` plays the
    // user.
    int Run(const UserPart& part, std::size_t fit = 79) {
        UserThread user([&] { Play("File Open", part); });
        return ExecFileOpenDialog(nullptr, name, fit);
    }

    std::string Name() const { return name; }

    std::filesystem::path root;
    std::filesystem::path startDir;
    char name[80] = "*.wav";
};

// The text typed, then Enter.
inline void Enter(const DialogUser& user, const std::string& typed) {
    user.Type(typed);
    user.Press({Key::Return});
}

} // namespace kronvel::test
