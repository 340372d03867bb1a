// What FLTK's File Open does besides what every backend's does, driven with real X input:
// typing at a hand's pace, the listed name that typing marks, and Tab to OK.
#include "platform/dialog.h"
#include "platform/directory.h"
#include "tests/platform/contract/dialog_file_open_fixture.h"
#include "tests/support/x_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kronvel::test {
namespace {

namespace fs = std::filesystem;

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

} // namespace
} // namespace kronvel::test
