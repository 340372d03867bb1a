// Paths too long for a 67-byte buffer in their short forms, on Wine's own drive as on a profile's.
#include "platform/path_form.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kronvel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t Bytes = 67;

// As a long or non-ASCII profile name makes "%APPDATA%\Kronvel".
class SystemPathForm : public testing::Test {
  protected:
    void SetUp() override {
        folder = temp / "Jürgen-Müller-Lüdenscheidt-Wohnzimmer-Kronvel";
        fs::create_directory(folder);
        ASSERT_GT(Utf8(folder / "realbird.wav").size(), Bytes);
    }

    TempDir temp;
    fs::path folder;
};

TEST_F(SystemPathForm, FileThatIsThereGetsItsShortForm) {
    temp.Write("Jürgen-Müller-Lüdenscheidt-Wohnzimmer-Kronvel/realbird.wav", 4);
    const std::string form = FittingPath(Utf8(folder / "realbird.wav"), Bytes);
    EXPECT_LE(form.size(), Bytes) << form;
    EXPECT_TRUE(fs::equivalent(PathOf(form), folder / "realbird.wav")) << form;
}

TEST_F(SystemPathForm, FileThatIsNotThereGetsItsDirectorysShortFormAndItsName) {
    const std::string form = FittingPath(Utf8(folder / "realbird.wav"), Bytes);
    EXPECT_LE(form.size(), Bytes) << form;
    ASSERT_TRUE(form.ends_with("\\realbird.wav")) << form;
    EXPECT_TRUE(fs::equivalent(PathOf(form).parent_path(), folder)) << form;
}

// Nothing else changes: a path that fits, one whose short form does not fit either, and one
// in a directory that is not there.
TEST_F(SystemPathForm, PathThatFitsOrHasNoFittingFormStaysAsItIs) {
    fs::path deep = folder;
    for (int level = 0; level < 6; ++level)
        deep /= "another-long-directory-name";
    fs::create_directories(deep);
    for (const fs::path& path : {fs::path("C:\\realbird.wav"), temp / "bell.wav",
                                 deep / "realbird.wav", folder / "missing" / "realbird.wav"}) {
        const std::string whole = Utf8(path);
        EXPECT_EQ(FittingPath(whole, Bytes), whole);
    }
}

} // namespace
} // namespace kronvel
