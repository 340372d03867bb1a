// A chime of a very large wave: the bar goes on answering while it opens and plays, and the
// player reads the file as it plays instead of holding all of it.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/dialog_places.h"

#include <fstream>
#include <string>

namespace kronvel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t BigWaveBytes = 200ull << 20;
constexpr long MostPlayerMemoryKb = 20 << 10;

// A second of one level, then silence to 200 MB: the file system holds the silence as a hole,
// so the file is made at once and takes no room.
void WriteBigWave(const fs::path& file, int16_t level) {
    WriteLevelWave(file, level, 1.0);
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    auto putAt = [&](std::streamoff at, uint64_t value) {
        out.seekp(at);
        for (int i = 0; i < 4; ++i)
            out.put(char(value >> (8 * i)));
    };
    putAt(4, BigWaveBytes - 8);
    putAt(40, BigWaveBytes - 44);
    out.close();
    fs::resize_file(file, BigWaveBytes);
}

long PeakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string field; status >> field;) {
        long kb = -1;
        if (field == "VmHWM:" && status >> kb)
            return kb;
    }
    return -1;
}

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
    EXPECT_LT(peak, MostPlayerMemoryKb) << "the player holds the file";
    EXPECT_TRUE(Bar->Running()) << Bar->StandardError();
}

} // namespace
} // namespace kronvel::e2e
