// The file-open dialog driven with real X input in a directory of our own.
#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/file_dialog.h"
#include "tests/platform/accented_text.h"
#include "tests/platform/dialog_driver.h"
#include "tests/platform/dialog_file_open_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;
using test::ActOn;
using test::Driver;

constexpr const char* Caption = "File Open";

class FileOpenDialog : public test::FileOpenFixture {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kronvel-open-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        UseDirectory(pattern);
    }

    // Runs the dialog over a buffer holding "*.wav" while the user types `commands`.
    int Run(const std::vector<std::string>& commands) {
        Driver user([&] {
            if (!ActOn(Caption, commands)) {
                ADD_FAILURE() << "xdotool could not play the user";
                test::Xdotool("key Escape");
            }
        });
        return ExecFileOpenDialog(nullptr, name);
    }
};

TEST_F(FileOpenDialog, OkGivesTheFullPathWithTheExtensionAdded) {
    EXPECT_EQ(Run({"type chime", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "chime.wav").string());
}

TEST_F(FileOpenDialog, NameKeepsItsLetterCase) {
    EXPECT_EQ(Run({"type Bird.WAV", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "Bird.WAV").string());
}

TEST_F(FileOpenDialog, NameWithoutExtensionKeepsItsCaseAndGetsTheExtension) {
    EXPECT_EQ(Run({"type BIRD", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "BIRD.wav").string());
}

// No file begins with "Q", so the chooser completes nothing: the first key replaces the selected
// directory with a bare name that the chooser writes out in full.
TEST_F(FileOpenDialog, NameThatNothingCompletesIsTypedInOrder) {
    EXPECT_EQ(Run({"type Quail", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "Quail.wav").string());
}

TEST_F(FileOpenDialog, OpenedDirectoryBecomesCurrentAndHoldsTheChoice) {
    EXPECT_EQ(Run({"type Sub/", "type Low", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "Sub" / "Low.wav").string());
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

TEST_F(FileOpenDialog, CancelLeavesTheBufferButNotTheDirectory) {
    EXPECT_EQ(Run({"type Sub/", "key Escape"}), IDCANCEL);
    EXPECT_EQ(Name(), "*.wav");
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

TEST_F(FileOpenDialog, CancelWithoutOpeningLeavesTheDirectory) {
    EXPECT_EQ(Run({"key Escape"}), IDCANCEL);
    EXPECT_EQ(Name(), "*.wav");
    EXPECT_EQ(GetCurrentDirectory(), root.string());
}

// The directory and its separator take 25 bytes: after "x", every "é" (two bytes) starts on an
// even byte, so the 79th byte falls inside one and the path is cut before it.
TEST_F(FileOpenDialog, PathIsCutTo79BytesAndNeverInsideACharacter) {
    ASSERT_EQ(root.string().size(), 24u);
    const struct {
        std::string Typed;
        std::size_t Kept;
    } cases[] = {{std::string(90, 'x'), 79}, {std::string("x").append(test::Accents(40)), 78}};
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"key End", "type " + c.Typed, "key Return"}), IDOK);
        EXPECT_EQ(Name(), (root / c.Typed).string().substr(0, c.Kept));
        std::strcpy(name, "*.wav");
    }
}

} // namespace
} // namespace kronvel
