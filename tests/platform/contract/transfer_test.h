#pragma once
// The transfer tests of every system: the transfer dialog run over a buffer while the user
// plays, and what the tests check of the buffer afterwards.
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "tests/platform/contract/accented_text.h"
#include "tests/platform/contract/dialog_user.h"
#include "tests/platform/contract/transfer_dialog.h"
#include "tests/support/user_thread.h"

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

class DialogTransfer : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static const DialogTemplate dialogs[] = {Template, Groups, Broken};
        static const ResourceTable table{dialogs, {}, 0};
        UseResources(table);
    }

    // Runs the transfer dialog, its Fill button setting `fillText`, over `buffer` while `part`
    // plays the user; what the run returns.
    int Run(Buffer& buffer, const UserPart& part) {
        TransferDialog dialog(nullptr, fillText);
        dialog.SetTransferBuffer(&buffer);
        UserThread user([&] {
            if (!Play(Template.Caption, part))
                PostMessage(dialog.HWindow, WM_COMMAND, IDCANCEL, 0);
        });
        return dialog.Execute();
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
