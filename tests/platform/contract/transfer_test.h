#pragma once
// What the transfer tests check on every system. `Act` is how a system's tests play the user;
// each system's fixture runs the transfer dialog over a buffer while an act plays.
#include "platform/messages.h"
#include "platform/window.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/transfer_dialog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace kronvel::test {

// A parameterized case's name, for the test's own.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

inline void ExpectChecks(const Buffer& buffer, uint16_t first, uint16_t second) {
    EXPECT_EQ(buffer.First, first);
    EXPECT_EQ(buffer.Second, second);
}

inline void ExpectRadios(const Buffer& buffer, uint16_t red, uint16_t green, uint16_t blue) {
    EXPECT_EQ(buffer.Red, red);
    EXPECT_EQ(buffer.Green, green);
    EXPECT_EQ(buffer.Blue, blue);
}

inline void ExpectTexts(const Buffer& buffer, const std::string& shortText,
                        const std::string& longText) {
    EXPECT_EQ(Text(buffer.Short, 4), shortText);
    EXPECT_EQ(Text(buffer.Long, 20), longText);
}

struct RadioCase {
    const char* Name;
    uint16_t Red, Green, Blue;
};

inline constexpr RadioCase RadioCases[] = {
    {"TwoSet", 1, 1, 0},
    {"NoneSet", 0, 0, 0},
    {"AllSet", 1, 1, 1},
};

// The long part loaded with a text, then typed or pasted into: what each part gives back.
template <class Act> struct ByteLimitCase {
    const char* Name;
    std::string LoadedLong;
    Act Commands;
    std::string Short, Long;
};

// What the Fill button sets, and what OK stores of it.
struct FillCase {
    const char* Name;
    std::string Fill, Stored;
};

inline const FillCase FillCases[] = {
    {"Letters", LongText, std::string(LongText, 19)},
    {"Accents", "ab" + Accents(10), "ab" + Accents(8)},
};

template <class Act> class TransferTest : public testing::Test {
  protected:
    // Runs the transfer dialog, its Fill button setting `fillText`, over `buffer` while `act`
    // plays the user; what the run returns.
    virtual int Run(Buffer& buffer, const Act& act) = 0;

    // The limit counts bytes: a character that does not fit whole is refused, typed or pasted,
    // and a smaller one after it may still fit.
    void ExpectBytesCounted(const ByteLimitCase<Act>& c) {
        Buffer buffer{};
        std::strcpy(buffer.Long, c.LoadedLong.c_str());
        EXPECT_EQ(Run(buffer, c.Commands), IDOK);
        ExpectTexts(buffer, c.Short, c.Long);
    }

    std::string fillText = LongText;
};

// A parent window whose timer ticks and to which a message is posted while its dialog runs.
class BusyParent : public Window {
  public:
    static constexpr uint16_t Posted = 0x0400;

    BusyParent() : Window(nullptr, "Parent") {
        OnMessage(WM_TIMER, [this](Message&) { ++ticks; });
        OnMessage(Posted, [this](Message& m) { posted += m.WParam; });
    }

    // On the user's side while the dialog runs: posts 5, then waits for it and for five more
    // ticks, twenty seconds at the most.
    void PostAndWaitForTicks() {
        const int ticksAtOpen = ticks;
        PostMessage(HWindow, Posted, 5, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((ticks < ticksAtOpen + 5 || posted == 0) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::atomic<int> ticks = 0;
    std::atomic<int> posted = 0;
};

} // namespace kronvel::test
