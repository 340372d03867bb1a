// The file-open dialog driven with real X input in a directory of our own.
#include "platform/dialog.h"
#include "platform/directory.h"
#include "platform/file_dialog.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/dialog_file_open_fixture.h"
#include "tests/platform/contract/dialog_user.h"
#include "tests/support/user_thread.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kronvel {
namespace {

namespace fs = std::filesystem;
using test::DialogUser;
using test::Key;
using test::UserPart;

constexpr const char* Caption = "File Open";

class FileOpenDialog : public test::FileOpenFixture {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kronvel-open-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        UseDirectory(pattern);
    }

    // Runs the dialog over a buffer holding "*.wav" while `part` plays the user.
    int Run(const UserPart& part) {
        test::UserThread user([&] { test::Play(Caption, part); });
        return ExecFileOpenDialog(nullptr, name);
    }
};

// The text typed, then Enter.
UserPart Enter(const std::string& typed) {
    return [typed](const DialogUser& user) {
        user.Type(typed);
        user.Press({Key::Return});
    };
}

TEST_F(FileOpenDialog, OkGivesTheFullPathWithTheExtensionAdded) {
    EXPECT_EQ(Run(Enter("chime")), IDOK);
    EXPECT_EQ(Name(), (root / "chime.wav").string());
}

TEST_F(FileOpenDialog, NameKeepsItsLetterCase) {
    EXPECT_EQ(Run(Enter("Bird.WAV")), IDOK);
    EXPECT_EQ(Name(), (root / "Bird.WAV").string());
}

TEST_F(FileOpenDialog, NameWithoutExtensionKeepsItsCaseAndGetsTheExtension) {
    EXPECT_EQ(Run(Enter("BIRD")), IDOK);
    EXPECT_EQ(Name(), (root / "BIRD.wav").string());
}

// The first key replaces the selected directory; a bare name is taken in the listed directory.
TEST_F(FileOpenDialog, NameThatNothingCompletesIsTypedInOrder) {
    EXPECT_EQ(Run(Enter("Quail")), IDOK);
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
        EXPECT_EQ(Run([&c](const DialogUser& user) {
                      test::TypeByHand(c.Typed);
                      user.Press({Key::Return});
                  }),
                  IDOK)
            << c.Typed;
        EXPECT_EQ(Name(), c.Chosen.string()) << c.Typed;
        std::strcpy(name, "*.wav");
        ASSERT_EQ(ChangeDirectory(root.string()), 0);
    }
}

// Whether a row of the chooser's listing shows as marked, in the selection's navy.
bool ListingHasAMark(const DialogUser& user) {
    const test::Picture picture =
        test::ReadScreen(test::WindowGeometry(std::to_string(user.Window())));
    if (picture.W <= 200 || picture.H < 260)
        return false;
    for (int y = 50; y < 260; ++y)
        if (picture.At(200, y) == test::Rgb{0, 0, 0x80})
            return true;
    return false;
}

// A listed name that begins with the typed one is marked; the field keeps what was typed.
TEST_F(FileOpenDialog, TypingMarksTheListedNameThatBeginsLikeIt) {
    for (const char* typed : {"ch", "Qu"}) {
        bool marked = false;
        EXPECT_EQ(Run([&](const DialogUser& user) {
                      if (!test::TypeByHand(typed))
                          ADD_FAILURE() << "xdotool could not type " << typed;
                      for (int look = 0; look < 10 && !marked; ++look)
                          marked = ListingHasAMark(user);
                      user.Press({Key::Return});
                  }),
                  IDOK)
            << typed;
        EXPECT_EQ(marked, std::string(typed) == "ch") << typed;
        EXPECT_EQ(Name(), (root / (std::string(typed) + ".wav")).string());
        std::strcpy(name, "*.wav");
    }
}

// Tab goes from the name field to OK.
TEST_F(FileOpenDialog, OkButtonTakesATypedNameInTheListedDirectory) {
    EXPECT_EQ(Run([](const DialogUser& user) {
                  user.Type("Bi");
                  user.Press({Key::Tab, Key::Space});
              }),
              IDOK);
    EXPECT_EQ(Name(), (root / "Bi.wav").string());
}

TEST_F(FileOpenDialog, EnterOpensATypedDirectoryThatThenHoldsTheChoice) {
    EXPECT_EQ(Run([](const DialogUser& user) {
                  Enter("Sub/")(user);
                  Enter("Low")(user);
              }),
              IDOK);
    EXPECT_EQ(Name(), (root / "Sub" / "Low.wav").string());
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

TEST_F(FileOpenDialog, CancelLeavesTheBufferButNotTheDirectory) {
    EXPECT_EQ(Run([](const DialogUser& user) {
                  Enter("Sub/")(user);
                  user.Press({Key::Escape});
              }),
              IDCANCEL);
    EXPECT_EQ(Name(), "*.wav");
    EXPECT_EQ(GetCurrentDirectory(), (root / "Sub").string());
}

// A typed directory that Enter never opened is not current either.
TEST_F(FileOpenDialog, CancelWithoutOpeningLeavesTheDirectory) {
    for (const std::string typed : {"", "Sub/"}) {
        EXPECT_EQ(Run([&typed](const DialogUser& user) {
                      if (!typed.empty())
                          user.Type(typed);
                      user.Press({Key::Escape});
                  }),
                  IDCANCEL)
            << typed;
        EXPECT_EQ(Name(), "*.wav");
        EXPECT_EQ(GetCurrentDirectory(), root.string()) << typed;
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
        EXPECT_EQ(Run([&c](const DialogUser& user) {
                      user.Press({Key::End});
                      Enter(c.Typed)(user);
                  }),
                  IDOK);
        EXPECT_EQ(Name(), (root / c.Typed).string().substr(0, c.Kept));
        std::strcpy(name, "*.wav");
    }
}

} // namespace
} // namespace kronvel
