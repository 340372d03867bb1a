// The file-open dialog driven with real X input in a directory of our own.
#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/file_dialog.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/dialog_file_open_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/typing_pace.h"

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

// The first key replaces the selected directory; a bare name is taken in the listed directory.
TEST_F(FileOpenDialog, NameThatNothingCompletesIsTypedInOrder) {
    EXPECT_EQ(Run({"type Quail", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "Quail.wav").string());
}

// Typed key by key at a hand's pace and chosen with Enter, each beside a listed name that begins
// like it: the choice is what was typed.
TEST_F(FileOpenDialog, NameTypedKeyByKeyIsTheChoice) {
    const struct {
        std::string Typed;
        fs::path Chosen;
    } cases[] = {{"Bi", root / "Bi.wav"},
                 {"Sub/Lo", root / "Sub" / "Lo.wav"},
                 {(root / "Sub" / "Lo").string(), root / "Sub" / "Lo.wav"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Run({std::string(test::TypeByHandCommand) + c.Typed, "key Return"}), IDOK)
            << c.Typed;
        EXPECT_EQ(Name(), c.Chosen.string()) << c.Typed;
        std::strcpy(name, "*.wav");
        ASSERT_EQ(ChangeDirectory(root.string()), 0);
    }
}

// Whether a row of the chooser's listing shows as marked, in the selection's navy.
bool ListingHasAMark(const std::string& window, const fs::path& picturePath) {
    const auto picture = test::Capture(window, picturePath.string());
    if (!picture)
        return false;
    for (int y = 50; y < 260; ++y)
        if (picture->At(200, y) == 0x000080)
            return true;
    return false;
}

// A listed name that begins with the typed one is marked; the field keeps what was typed.
TEST_F(FileOpenDialog, TypingMarksTheListedNameThatBeginsLikeIt) {
    for (const char* typed : {"ch", "Qu"}) {
        bool marked = false;
        Driver user([&] {
            const auto window = test::WindowNamed(Caption);
            if (!window || !ActOn(Caption, {test::TypeByHandCommand + std::string(typed)})) {
                ADD_FAILURE() << "xdotool could not play the user";
                test::Xdotool("key Escape");
                return;
            }
            for (int look = 0; look < 10 && !marked; ++look)
                marked = ListingHasAMark(*window, root / "listing.png");
            test::Xdotool("key Return");
        });
        EXPECT_EQ(ExecFileOpenDialog(nullptr, name), IDOK) << typed;
        EXPECT_EQ(marked, std::string(typed) == "ch") << typed;
        EXPECT_EQ(Name(), (root / (std::string(typed) + ".wav")).string());
        std::strcpy(name, "*.wav");
    }
}

// Tab goes from the name field to OK.
TEST_F(FileOpenDialog, OkButtonTakesATypedNameInTheListedDirectory) {
    EXPECT_EQ(Run({"type Bi", "key Tab space"}), IDOK);
    EXPECT_EQ(Name(), (root / "Bi.wav").string());
}

TEST_F(FileOpenDialog, EnterOpensATypedDirectoryThatThenHoldsTheChoice) {
    EXPECT_EQ(Run({"type Sub/", "key Return", "type Low", "key Return"}), IDOK);
    EXPECT_EQ(Name(), (root / "Sub" / "Low.wav").string());
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

TEST_F(FileOpenDialog, CancelLeavesTheBufferButNotTheDirectory) {
    EXPECT_EQ(Run({"type Sub/", "key Return", "key Escape"}), IDCANCEL);
    EXPECT_EQ(Name(), "*.wav");
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

// A typed directory that Enter never opened is not current either.
TEST_F(FileOpenDialog, CancelWithoutOpeningLeavesTheDirectory) {
    for (const std::vector<std::string>& commands :
         {std::vector<std::string>{"key Escape"}, {"type Sub/", "key Escape"}}) {
        EXPECT_EQ(Run(commands), IDCANCEL) << commands.front();
        EXPECT_EQ(Name(), "*.wav");
        EXPECT_EQ(GetCurrentDirectory(), root.string()) << commands.front();
    }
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
