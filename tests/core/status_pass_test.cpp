/*
 * Checks when RunPass composes and draws a new line, and what it leaves in the state when it does
 * not. A pass compares the reading's minute and the free memory with those remembered in
 * StatusState, and goes on to the line and the chime only if one of them differs. ForceNextPass
 * works through the same comparison by altering the remembered minute. Most tests therefore run
 * one pass to set the state, then a second whose effect they count in RecordingCalls.
 */
#include "core/status_pass.h"
#include "tests/core/recording_calls.h"

#include <gtest/gtest.h>

namespace kronvel {
namespace {

Settings Defaults() {
    Settings settings{};
    FillDefaults(settings, "/home/ada", PathStyle::Posix);
    return settings;
}

// Friday, May 3; hour and minute vary separately, so a test can change the hour alone.
ClockReading At(uint16_t hour, uint16_t minute) {
    return ClockReading{5, 5, 3, hour, minute};
}

constexpr int64_t Free = 15'234'567;

TEST(RunPass, FirstPassAlwaysComposes) {
    // Minute 0 is tried as well as an ordinary one, so that a fresh state cannot be taken for a
    // pass already made at minute 0.
    for (uint16_t minute : {0, 7}) {
        StatusState state;
        RecordingCalls calls(state);
        RunPass(state, At(10, minute), Free, 1'020'999, Defaults(), calls);
        ASSERT_EQ(calls.drawn.size(), 1u) << minute;
        EXPECT_EQ(calls.drawn[0], ComposeLine(At(10, minute), Free, 1'020'999, Defaults()));
        EXPECT_EQ(state.LastMinute, minute);
        EXPECT_EQ(state.LastFreeMemory, Free);
    }
}

TEST(RunPass, ChangeTestComparesOnlyTheMinuteAndTheExactFreeMemory) {
    Settings other = Defaults();
    // With the date hidden the line would read differently, so a pass that composed by mistake
    // would show in LineText too.
    other.ShowDate = 0;
    const struct {
        const char* what;
        ClockReading reading;
        int64_t freeMemory;
        int64_t largestBlock;
        Settings settings;
        bool composes;
    } cases[] = {
        {"nothing changed", At(10, 16), Free, 1'000'000, Defaults(), false},
        {"largest block and settings changed", At(10, 16), Free, 9'000'000, other, false},
        {"hour changed alone", At(11, 16), Free, 1'000'000, Defaults(), false},
        {"one byte more free memory", At(10, 16), Free + 1, 1'000'000, Defaults(), true},
        {"a new minute", At(10, 17), Free, 1'000'000, Defaults(), true},
    };
    for (const auto& c : cases) {
        StatusState state;
        RecordingCalls calls(state);
        // Sets what the second pass is compared with. It draws once itself, so the count
        // afterwards is 2 or 1.
        RunPass(state, At(10, 16), Free, 1'000'000, Defaults(), calls);
        const std::string before = state.LineText;

        RunPass(state, c.reading, c.freeMemory, c.largestBlock, c.settings, calls);
        EXPECT_EQ(calls.drawn.size(), c.composes ? 2u : 1u) << c.what;
        // Both figures are stored even when the pass stops, so the state can hold newer values
        // than the line shows.
        EXPECT_EQ(state.FreeMemory, c.freeMemory) << c.what;
        EXPECT_EQ(state.LargestBlock, c.largestBlock) << c.what;
        if (c.composes)
            EXPECT_EQ(state.LineText,
                      ComposeLine(c.reading, c.freeMemory, c.largestBlock, c.settings))
                << c.what;
        else
            EXPECT_EQ(state.LineText, before) << c.what;
    }
}

TEST(RunPass, StoppedPassNeitherRearmsNorPlays) {
    StatusState state;
    // The state is set by hand to match the reading below, as if this minute had already been
    // handled. The default interval is 15, so minute 15 would play and minute 16 would arm if the
    // passes were not stopped.
    state.LastMinute = 15;
    state.LastFreeMemory = Free;
    state.ChimeArmed = true;
    RecordingCalls calls(state);
    RunPass(state, At(10, 15), Free, 0, Defaults(), calls); // chime minute, ticks held up
    EXPECT_TRUE(calls.played.empty());
    state.ChimeArmed = false;
    state.LastMinute = 16;
    RunPass(state, At(10, 16), Free, 0, Defaults(), calls); // re-arm minute, nothing new
    EXPECT_FALSE(state.ChimeArmed);
    EXPECT_TRUE(calls.drawn.empty());
}

// The new value must differ from the old one or the next pass would see no change. A single fixed
// minute cannot ensure that: 59 and 23 become 0, while a fresh state goes to 59.
TEST(ForceNextPass, MakesTheLastMinuteLookOld) {
    StatusState state;
    ForceNextPass(state);
    EXPECT_EQ(state.LastMinute, 59);
    ForceNextPass(state);
    EXPECT_EQ(state.LastMinute, 0);
    state.LastMinute = 23;
    ForceNextPass(state);
    EXPECT_EQ(state.LastMinute, 0);
}

TEST(ForceNextPass, LetsTheNextPassComposeWithTheNewSettings) {
    StatusState state;
    RecordingCalls calls(state);
    RunPass(state, At(10, 20), Free, 0, Defaults(), calls);
    // The other flags are zero, so the new line is the weekday alone.
    Settings dateOnly{};
    dateOnly.ShowDate = 1;
    ForceNextPass(state);
    RunPass(state, At(10, 20), Free, 0, dateOnly, calls);
    ASSERT_EQ(calls.drawn.size(), 2u);
    EXPECT_EQ(calls.drawn[1], "Friday, ");
}

// The mark is an ordinary minute value, not a flag of its own. Minute 5 is replaced by 0, and with
// the clock at 11:00 and the free memory unchanged the change test finds nothing new, so the first
// line stays.
TEST(ForceNextPass, ComposesNothingWhenTheMinuteMatchesItsNewValue) {
    StatusState state;
    RecordingCalls calls(state);
    RunPass(state, At(10, 5), Free, 0, Defaults(), calls);
    ForceNextPass(state); // LastMinute 0, and the clock stands at a minute 0 by now
    RunPass(state, At(11, 0), Free, 0, Defaults(), calls);
    EXPECT_EQ(calls.drawn.size(), 1u);
}

} // namespace
} // namespace kronvel
