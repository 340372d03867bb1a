// The file-open dialog driven with real input in a directory of our own: what it chooses, and
// which directory it leaves current.
#include "platform/dialog.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/dialog_file_open_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace kronvel::test {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* Typed;
    const char* Chosen; // in the directory, in the letter case the name was typed in
};

class ChosenName : public FileOpenDialog, public testing::WithParamInterface<NameCase> {};

// The full path, ".wav" added to a name without an extension, whether the file is there or
// not; the first key replaces what the name field shows at first.
TEST_P(ChosenName, GivesTheFullPathInTheSystemsForm) {
    EXPECT_EQ(Run([](const DialogUser& user) { Enter(user, GetParam().Typed); }), IDOK);
    EXPECT_EQ(Name(), ChosenPath(root, GetParam().Chosen));
}

INSTANTIATE_TEST_SUITE_P(Dialog, ChosenName,
                         testing::Values(NameCase{"chime", "chime.wav"},
                                         NameCase{"BIRD", "BIRD.wav"},
                                         NameCase{"Bird.WAV", "Bird.WAV"},
                                         NameCase{"Quail", "Quail.wav"}));

TEST_F(FileOpenDialog, EnterOpensATypedDirectoryThatThenHoldsTheChoice) {
    EXPECT_EQ(Run([](const DialogUser& user) {
                  Enter(user, TypedFolder("Sub"));
                  Enter(user, "Low");
              }),
              IDOK);
    EXPECT_EQ(Name(), ChosenPath(root / "Sub", "Low.wav"));
    EXPECT_EQ(fs::current_path(), root / "Sub");
}

TEST_F(FileOpenDialog, CancelLeavesTheBufferButNotTheDirectory) {
    EXPECT_EQ(Run([](const DialogUser& user) {
                  Enter(user, TypedFolder("Sub"));
                  user.Press({Key::Escape});
              }),
              IDCANCEL);
    EXPECT_EQ(Name(), "*.wav");
    EXPECT_EQ(fs::current_path(), root / "Sub");
}

// A typed directory that Enter never opened is not current either.
TEST_F(FileOpenDialog, CancelWithoutOpeningLeavesTheDirectory) {
    for (const std::string& typed : {std::string(), TypedFolder("Sub")}) {
        EXPECT_EQ(Run([&typed](const DialogUser& user) {
                      if (!typed.empty())
                          user.Type(typed);
                      user.Press({Key::Escape});
                  }),
                  IDCANCEL)
            << typed;
        EXPECT_EQ(Name(), "*.wav");
        EXPECT_EQ(fs::current_path(), root) << typed;
    }
}

// With one "x" or two in front, every "é" (two bytes) after them starts on the same side of the
// 79th byte: the path is cut before the character the 79th byte falls in.
TEST_F(FileOpenDialog, PathIsCutTo79BytesAndNeverInsideACharacter) {
    const std::size_t directory = ChosenPath(root, "").size();
    const struct {
        std::string Typed;
        std::size_t Kept;
    } cases[] = {{std::string(90, 'x'), 79},
                 {std::string((79 - directory) % 2 ? 2 : 1, 'x') + Accents(40), 78}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(Run([&c](const DialogUser& user) {
                      TypeBehindTheField(user, c.Typed);
                      user.Press({Key::Return});
                  }),
                  IDOK);
        EXPECT_EQ(Name(), ChosenPath(root, c.Typed).substr(0, c.Kept));
        std::strcpy(name, "*.wav");
    }
}

} // namespace
} // namespace kronvel::test
