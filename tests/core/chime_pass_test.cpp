/*
 * Runs RunPass over simulated clock readings and checks in which minutes it asks for a chime.
 * WithChime turns a short description into full settings, At supplies a reading, and a StatusState
 * carries the last minute and the chime's arming from pass to pass. RecordingCalls must watch the
 * same state that RunPass changes, since it takes the minute and the line from there. The tests
 * cover the rhythm of the chimes, the order of drawing and playing, and the pass forced after a
 * change of settings.
 */
#include "core/status_pass.h"
#include "tests/core/recording_calls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kronvel {
namespace {

struct Chime {
    uint16_t Off, Hourly, Every;
    const char* Interval;
};

// IntervalText is 6 bytes wide, so at most 5 are copied and the last stays zero. strncpy also
// fills the rest of those 5 with zeros, so an interval of "1" keeps nothing of the default "15".
Settings WithChime(const Chime& chime) {
    Settings settings{};
    FillDefaults(settings, "/home/ada", PathStyle::Posix);
    settings.ChimeOff = chime.Off;
    settings.ChimeHourly = chime.Hourly;
    settings.ChimeEvery = chime.Every;
    std::strncpy(settings.IntervalText, chime.Interval, sizeof settings.IntervalText - 1);
    return settings;
}

// Tuesday, June 4, at hour 10 whatever the minute: the two simulated hours are the same hour run
// through twice.
ClockReading At(int minute) {
    return ClockReading{2, 6, 4, 10, static_cast<uint16_t>(minute)};
}

// Two hours of the bar from start-up at startMinute: each minute its first tick, then a tick
// whose free-memory figure has changed, so both get past the change test. Gives the minutes
// in which a chime played, in order.
std::vector<int> PlayedMinutes(const Settings& settings, int startMinute) {
    StatusState state;
    RecordingCalls calls(state);
    int64_t freeMemory = 8'000'000'000;
    for (int i = 0; i < 120; ++i) {
        // The minute wraps at 60: a start at 30 gives 30 to 59, then 0 to 59, then 0 to 29.
        const ClockReading reading = At((startMinute + i) % 60);
        RunPass(state, reading, ++freeMemory, 0, settings, calls);
        // If the first tick's chime left the arming in place, this tick would play again and the
        // minute would appear twice in the result.
        RunPass(state, reading, ++freeMemory, 0, settings, calls);
    }
    // Two draws for each of 120 minutes. A smaller count would mean that the change test stopped a
    // pass, and a missing chime would then prove nothing.
    EXPECT_EQ(calls.drawn.size(), 240u);
    return calls.played;
}

TEST(ChimePass, PlaysOncePerChimeMinute) {
    using M = std::vector<int>;
    // A chime is due in a minute that the interval divides, and a minute that it does not divide
    // arms the next one. Under 60, 25 divides 0, 25 and 50, while 90 divides just 0. With 1 each
    // minute is due, so only the arming present at the start is spent. The sign does not matter,
    // an interval of 0 stays silent, Off wins as 1 and as 2, and Hourly as 2 does not count.
    const struct {
        const char* what;
        Chime chime;
        int startMinute;
        M played;
    } cases[] = {
        {"hourly", {0, 1, 0, "15"}, 1, M{0, 0}},
        {"every 15", {0, 0, 1, "15"}, 1, M{15, 30, 45, 0, 15, 30, 45, 0}},
        {"every 15 from 10:30", {0, 0, 1, "15"}, 30, M{30, 45, 0, 15, 30, 45, 0, 15}},
        {"every -15", {0, 0, 1, "-15"}, 1, M{15, 30, 45, 0, 15, 30, 45, 0}},
        {"every 25", {0, 0, 1, "25"}, 1, M{25, 50, 0, 25, 50, 0}},
        {"every 45", {0, 0, 1, "45"}, 1, M{45, 0, 45, 0}},
        {"every 60", {0, 0, 1, "60"}, 1, M{0, 0}},
        {"every 90", {0, 0, 1, "90"}, 1, M{0, 0}},
        {"every $1E", {0, 0, 1, "$1E"}, 1, M{30, 0, 30, 0}},
        {"every 1: nothing re-arms", {0, 0, 1, "1"}, 1, M{1}},
        {"every -1: nothing re-arms", {0, 0, 1, "-1"}, 1, M{1}},
        {"every 0", {0, 0, 1, "0"}, 0, M{}},
        {"every \"15 \" reads as 0", {0, 0, 1, "15 "}, 0, M{}},
        {"off", {1, 0, 0, "15"}, 0, M{}},
        {"off as 2 beside every", {2, 0, 1, "15"}, 0, M{}},
        {"off beside hourly", {1, 1, 0, "15"}, 0, M{}},
        {"all three off", {0, 0, 0, "15"}, 0, M{}},
        {"hourly as 2", {0, 2, 0, "15"}, 0, M{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayedMinutes(WithChime(c.chime), c.startMinute), c.played) << c.what;
}

TEST(ChimePass, PlaysAfterTheLineIsDrawn) {
    StatusState state;
    std::vector<std::string> order;
    struct OrderCalls final : PassCalls {
        std::vector<std::string>& order;
        const StatusState& state;
        OrderCalls(std::vector<std::string>& o, const StatusState& s) : order(o), state(s) {}
        void DrawLine() override { order.push_back("draw " + state.LineText); }
        // Notes the arming as it stands during the call, which the recorded minutes alone could
        // not show.
        void PlayWave() override { order.push_back(state.ChimeArmed ? "play armed" : "play"); }
    } calls(order, state);
    RunPass(state, At(0), 1'000, 0, WithChime({0, 1, 0, "15"}), calls);
    // The flag is still up inside PlayWave and down once the pass is over, so it is cleared only
    // after the call.
    EXPECT_EQ(order, (std::vector<std::string>{"draw " + state.LineText, "play armed"}));
    EXPECT_FALSE(state.ChimeArmed);
}

// The hour contains minutes that would spend the arming and minutes that would restore it; under
// Off neither kind may touch the flag.
TEST(ChimePass, OffKeepsWhateverArmingItFinds) {
    for (bool armed : {true, false}) {
        StatusState state;
        state.ChimeArmed = armed;
        RecordingCalls calls(state);
        for (int minute = 0; minute < 60; ++minute)
            RunPass(state, At(minute), 1'000, 0, WithChime({1, 0, 0, "15"}), calls);
        EXPECT_EQ(state.ChimeArmed, armed);
        EXPECT_TRUE(calls.played.empty());
    }
}

// At 20 the chime is still armed by the minutes after 15, so the new interval of 10 plays at once.
// Off leaves the initial arming alone, which lets hourly play at 0. At 30 the earlier pass has
// spent the arming, so the forced pass draws but stays silent.
TEST(ChimePass, TheForcedPassAfterOkChimesOnlyWhenArmed) {
    const struct {
        const char* what;
        Chime before, after;
        int firstMinute, okMinute;
        std::vector<int> played;
    } cases[] = {
        {"every 15 to every 10 at 10:20", {0, 0, 1, "15"}, {0, 0, 1, "10"}, 16, 20, {20}},
        {"off to hourly at 11:00", {1, 0, 0, "15"}, {0, 1, 0, "15"}, 59, 0, {0}},
        {"no change after the chime at 10:30", {0, 0, 1, "15"}, {0, 0, 1, "15"}, 29, 30, {30}},
        {"every 15 to every 10 at 10:30, already played",
         {0, 0, 1, "15"},
         {0, 0, 1, "10"},
         29,
         30,
         {30}},
    };
    for (const auto& c : cases) {
        StatusState state;
        RecordingCalls calls(state);
        const int64_t freeMemory = 1'000'000;
        // Runs through okMinute itself and wraps: from 59 to an okMinute of 0 it passes 59 and 0,
        // then stops at 1.
        for (int minute = c.firstMinute; minute != (c.okMinute + 1) % 60;
             minute = (minute + 1) % 60)
            RunPass(state, At(minute), freeMemory, 0, WithChime(c.before), calls);
        // Minute and free memory are the same as in the last pass, so without this call the change
        // test would stop the next one.
        ForceNextPass(state);
        RunPass(state, At(c.okMinute), freeMemory, 0, WithChime(c.after), calls);
        EXPECT_EQ(calls.played, c.played) << c.what;
        EXPECT_EQ(calls.drawn.back(),
                  ComposeLine(At(c.okMinute), freeMemory, 0, WithChime(c.after)))
            << c.what;
    }
}

} // namespace
} // namespace kronvel
