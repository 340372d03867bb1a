// kronvel.exe started in a folder whose default chime path does not fit in its 67 bytes, as a
// long or non-ASCII profile name makes "%APPDATA%\Kronvel".
#include "tests/e2e/dialog_places.h"
#include "tests/e2e/sound_server.h"
#include "tests/e2e/win32/windows_bar.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kronvel::e2e {
namespace {

class WindowsLongFolder : public WindowsBarTest {};

// The default path is kept in its short form, which the chime plays from: a cut one would name
// no directory, and every chime would beep.
TEST_F(WindowsLongFolder, DefaultChimePathIsKeptInItsShortFormAndPlays) {
    StartDir = Dir.Path() / "Jürgen-Müller-Lüdenscheidt-Wohnzimmer-Kronvel";
    std::filesystem::create_directory(StartDir);
    const std::string whole = WindowsPath(StartDir / "realbird.wav");
    ASSERT_GT(WindowsPath(StartDir).size(), 67u); // cut, the path would end inside the folder
    constexpr int16_t Level = 12000;
    WriteLevelWave(StartDir / "realbird.wav", Level);
    const SoundServer server(Dir.Path() / "server");
    ASSERT_TRUE(server.Ready()) << server.Log();
    const std::filesystem::path recorded = Dir.Path() / "recorded.raw";
    const SinkRecording recording(server, recorded);

    // The set-up's pass reads minute 14, a tick three seconds later minute 15.
    const std::string bar = StartBar("@2026-05-03 10:14:57", server.ClientEnvironment());
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(WaitUntil(Patience, [&] { return Holds(ReadBytes(recorded), Level); }))
        << "the chime did not arrive at the sink";

    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    const std::string kept = Text(ReadBytes(ConfigFile()), WavePathOffset);
    EXPECT_LE(kept.size(), 67u) << kept;
    EXPECT_NE(kept, whole.substr(0, kept.size())) << "the path was cut: " << kept;
    EXPECT_TRUE(kept.starts_with("Z:\\") && kept.ends_with("\\realbird.wav")) << kept;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Folder(const std::string& path) {
    return path.substr(0, path.rfind('\\') + 1);
}

// A file picked in File Open there, not made yet, comes in the folder's short form too, the same
// as the default's but for the lower case that File Open gives; its whole path is longer than the
// field but not than File Open's own 79 bytes.
TEST_F(WindowsLongFolder, FilePickedThereIsKeptInTheFoldersShortForm) {
    StartDir = Dir.Path() / "Jürgen-Müller-Wohnzimmer-Kronvel";
    std::filesystem::create_directory(StartDir);
    const std::size_t whole = WindowsPath(StartDir / "bell.wav").size();
    ASSERT_TRUE(whole > 67 && whole <= 79) << whole;
    std::string bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ClickInWindow(bar, CloseX, ButtonY);
    ASSERT_EQ(Bar->WaitForExit(), 0);
    const std::string byDefault = Text(ReadBytes(ConfigFile()), WavePathOffset);

    SaveCounter saves(StartDir, "kv.cfg");
    bar = StartBar();
    ASSERT_FALSE(bar.empty());
    ASSERT_TRUE(PickTypedPathInSetup(bar, "bell"));
    ASSERT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    const std::string picked = Text(ReadBytes(ConfigFile()), WavePathOffset);
    EXPECT_LE(picked.size(), 67u) << picked;
    EXPECT_TRUE(picked.ends_with("\\bell.wav")) << picked;
    EXPECT_EQ(Lower(Folder(picked)), Lower(Folder(byDefault))) << picked;
}

} // namespace
} // namespace kronvel::e2e
