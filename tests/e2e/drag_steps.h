#pragma once
// A drag of the bar as a user makes it, and what it must do.
#include "tests/e2e/bar_fixture.h"

namespace kronvel::e2e {

// Pressed on the panel of the bar at (4, 4) and moved 230 right and 175 down, the bar follows
// the pointer and saves nothing; the release saves its new place, (234, 179), once.
inline void ExpectDragAndReleaseSave(const std::string& bar, SaveCounter& saves,
                                     const std::filesystem::path& configFile) {
    PressAndMove(4 + 100, 4 + 10, 4 + 100 + 230, 4 + 10 + 175);
    EXPECT_TRUE(WaitUntil(Patience, [&] {
        const Geometry moved = WindowGeometry(bar);
        return moved.X == 234 && moved.Y == 179;
    })) << "the bar does not follow the pointer";
    EXPECT_EQ(saves.Count(), 0) << "saved before the release";
    ReleaseButton();
    EXPECT_TRUE(WaitUntil(Patience, [&] { return saves.Count() == 1; }));
    const auto record = ReadBytes(configFile);
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(Word(record, WindowXOffset), 234);
    EXPECT_EQ(Word(record, WindowYOffset), 179);
}

} // namespace kronvel::e2e
