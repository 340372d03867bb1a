// A chime of a very large wave: the bar goes on answering while it opens and plays, and the
// player reads the file as it plays instead of holding all of it.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/big_wave.h"
#include "tests/e2e/dialog_places.h"

namespace kronvel::e2e {
namespace {

class BigWave : public BarTest {};

TEST_F(BigWave, TheBarAnswersWhileItOpensAndThePlayerStaysSmall) {
    WriteBigWave(StartDir / "big.wav", 12000);
    // The chime comes with the first pass, at the start.
    const std::string bar = StartBar("@2026-05-03 10:15:00");
    ASSERT_FALSE(bar.empty()) << Bar->StandardError();
    std::vector<pid_t> players;
    ASSERT_TRUE(WaitUntil(Patience, [&] { return !(players = ChildrenOf(Bar->Pid())).empty(); }));
    ClickInWindow(bar, AboutX, ButtonY);
    EXPECT_FALSE(WaitForWindow(AboutName).empty()) << "the bar did not answer the click";

    ASSERT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(Bar->AudioFile()), 12000); }))
        << "the big wave did not play";
    const long peak = PeakMemoryKb(players[0]);
    EXPECT_GT(peak, 0) << "the player ended early";
    EXPECT_LT(peak, 20 << 10) << "the player holds the file";
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
