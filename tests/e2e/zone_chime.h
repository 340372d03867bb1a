#pragma once
// The system's time zone changed under a running bar, on either build: the hourly chime comes at
// the new zone's full hour. A half-hour zone shows it best: the old zone's hour stands at :30.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/zone_namespace.h"

#include <functional>
#include <string>
#include <vector>

namespace kronvel::e2e {

inline constexpr int16_t BellLevel = 12000;

template <class Fixture> class ZoneChimeTest : public Fixture {
  protected:
    // `heard` reads what the bar has played so far; `soundServer` leads it to a sound server.
    void ExpectTheChimeAtTheNewZonesFullHour(const std::function<std::vector<uint8_t>()>& heard,
                                             const std::vector<std::string>& soundServer = {}) {
        ZoneNamespace zone(this->Dir.Path() / "namespace", "Etc/UTC");
        if (!zone.Ready())
            GTEST_SKIP() << "no mount namespace of the test's own here: " << zone.Why();
        WriteLevelWave(this->StartDir / "bell.wav", BellLevel);
        WriteBytes(this->ConfigFile(), HourlyChimeRecord());

        // Five seconds before half past ten in UTC, which in Kolkata is four o'clock. A zone that
        // changes later than that still chimes: the first tick in Kolkata's minute 0 does.
        const Program inside = zone.Inside(this->BarBuild(soundServer), this->StartDir);
        ASSERT_FALSE(this->StartBar(inside, "@2026-05-03 10:29:55").empty());
        ASSERT_FALSE(Holds(heard(), BellLevel)) << "a chime before any full hour";
        ASSERT_TRUE(zone.SetZone("Asia/Kolkata")) << zone.Why();
        EXPECT_TRUE(WaitUntil(3 * Patience, [&] { return Holds(heard(), BellLevel); }))
            << "no chime at the new zone's full hour";
    }

  private:
    // The defaults but for an hourly chime of the start directory's first wave.
    static std::vector<uint8_t> HourlyChimeRecord() {
        return MakeRecord({1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1}, "15", "bell.wav", 4, 4);
    }
};

} // namespace kronvel::e2e
