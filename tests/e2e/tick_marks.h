#pragma once
// On either build, the bar's ticks fall on the clock's 5-s marks: a bar started a few seconds
// before a chime minute chimes and shows the new minute within a second of its start, not up to
// five seconds after it, and so it does again after its clock was set forward and back. The
// clock is libfaketime's, read from a file that the test rewrites, an offset of whole seconds
// from the real clock, so that the test knows the bar's time at every moment.
#include "tests/e2e/bar_fixture.h"
#include "tests/e2e/bar_look.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kronvel::e2e {

inline constexpr int16_t TickChimeLevel = 12000;

template <class Fixture> class TickMarksTest : public Fixture {
  protected:
    using Clock = std::chrono::system_clock;

    // `heard` reads what the bar has played so far; `soundServer` leads it to a sound server;
    // the bar starts `lead` seconds before 10:14, time enough for its window to come up first.
    void ExpectTicksOnTheMarks(const std::function<std::vector<uint8_t>()>& heard,
                               const std::vector<std::string>& soundServer, int lead) {
        WriteLevelWave(this->StartDir / "bell.wav", TickChimeLevel);
        WriteBytes(this->ConfigFile(), EveryTwoMinutesRecord());
        SetClock(10, 14, 0, -lead);
        Program build = this->BarBuild(soundServer);
        build.Settings.insert(build.Settings.end(), build.FakedClock.begin(),
                              build.FakedClock.end());
        build.Settings.push_back("FAKETIME_TIMESTAMP_FILE=" + clockFile.string());
        build.Settings.push_back("FAKETIME_NO_CACHE=1");
        ASSERT_FALSE(this->StartBar(build).empty()) << this->Bar->StandardError();
        ASSERT_TRUE(WaitUntil(Patience, PanelHasText));
        const Picture before = Line();
        ASSERT_LT(Faked(Clock::now()), minute - std::chrono::milliseconds(300))
            << "the bar came up too late to tell its ticks from its start";

        // The start: the chime and the new minute come within a second of 10:14:00.
        Clock::time_point chimed{};
        ASSERT_TRUE(WaitUntil(Patience, [&] {
            if (chimed == Clock::time_point() && Holds(heard(), TickChimeLevel))
                chimed = Clock::now();
            return chimed != Clock::time_point();
        })) << "no chime for 10:14";
        EXPECT_LT(Faked(chimed) - minute, std::chrono::milliseconds(1500))
            << "the chime came " << Seconds(Faked(chimed) - minute) << " s after 10:14:00";
        ExpectTheMinuteShownWithinASecond(before, "10:14");

        // Set forward, then back: once the ticks after the jump have come, each minute shows
        // within a second of its start again.
        for (const int hour : {10, 9}) {
            SCOPED_TRACE(hour == 10 ? "set forward to 10:20:50" : "set back to 9:40:50");
            SetClock(hour, hour == 10 ? 21 : 41, 0, -10);
            std::this_thread::sleep_until(Real(minute - std::chrono::seconds(2)));
            ExpectTheMinuteShownWithinASecond(Line(), hour == 10 ? "10:21" : "9:41");
        }
    }

  private:
    // The defaults but for a chime every two minutes of the start directory's one wave, and
    // the line without the memory figures, so that it changes only with the minute.
    static std::vector<uint8_t> EveryTwoMinutesRecord() {
        return MakeRecord({1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1}, "2", "bell.wav", 4, 4);
    }

    // The bar's clock, from the next whole second of the real one on, reads `seconds` from
    // hour:minuteOfHour:second of 2026-05-03, local time, which becomes `minute`.
    void SetClock(int hour, int minuteOfHour, int second, int seconds) {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 4;
        local.tm_mday = 3;
        local.tm_hour = hour;
        local.tm_min = minuteOfHour;
        local.tm_sec = second;
        local.tm_isdst = -1;
        minute = Clock::from_time_t(std::mktime(&local));
        const auto next = std::chrono::ceil<std::chrono::seconds>(Clock::now());
        std::this_thread::sleep_until(next);
        offset = std::chrono::duration_cast<std::chrono::seconds>(minute - next) +
                 std::chrono::seconds(seconds);
        const long long whole = std::chrono::duration_cast<std::chrono::seconds>(offset).count();
        std::ofstream(clockFile) << (whole < 0 ? "" : "+") << whole << "\n";
    }

    Clock::time_point Faked(Clock::time_point real) const { return real + offset; }
    Clock::time_point Real(Clock::time_point faked) const { return faked - offset; }
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    // The panel of the line, of the bar at its place (4, 4).
    static Picture Line() { return ReadScreen({4 + 5, 4 + 3, 300, 16}); }

    // The line, as `before` shows it up to the start of `minute`, changes by a second after it.
    void ExpectTheMinuteShownWithinASecond(const Picture& before, const char* shown) {
        ASSERT_GT(before.W, 0);
        Clock::time_point looked{};
        const bool changed = WaitUntil(Patience, [&] {
            looked = Clock::now();
            return Line().Pixels != before.Pixels;
        });
        ASSERT_TRUE(changed) << "the line never showed " << shown;
        EXPECT_LT(Faked(looked) - minute, std::chrono::seconds(1))
            << "the line showed " << shown << " " << Seconds(Faked(looked) - minute)
            << " s after the minute began";
        EXPECT_GT(Faked(looked) - minute, -std::chrono::milliseconds(300))
            << "the line changed before the minute began";
    }

    TempDir clockDir;
    std::filesystem::path clockFile = clockDir.Path() / "clock";
    Clock::time_point minute;
    Clock::duration offset{};
};

} // namespace kronvel::e2e
