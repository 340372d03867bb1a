// The bar started in a folder whose default chime path does not fit in its 67 bytes.
#include "tests/e2e/bar_fixture.h"

namespace kronvel::e2e {
namespace {

class LongFolder : public BarTest {};

// A Posix path has no shorter form: the default path is cut.
TEST_F(LongFolder, DefaultChimePathIsCutTo67Bytes) {
    StartDir = Dir.Path() / "jürgen-müller-lüdenscheidt-wohnzimmer";
    std::filesystem::create_directory(StartDir);
    const std::string whole = (StartDir / "realbird.wav").string();
    ASSERT_GT(whole.size(), 67u);
    ASSERT_LT(StartDir.string().size(), 67u); // the cut falls in the file's ASCII name
    const std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    EXPECT_EQ(Text(ReadBytes(ConfigFile()), WavePathOffset), whole.substr(0, 67));
}

} // namespace
} // namespace kronvel::e2e
