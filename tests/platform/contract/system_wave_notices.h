#pragma once
// The wave tests on every system play in a fresh current directory to a real window, which
// keeps each notice it is sent in the order the notices come through its message queue.
#include "platform/mci.h"
#include "platform/messages.h"
#include "platform/window.h"

#include "tests/support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace kronvel {

struct Notice {
    uint16_t Code;
    uint16_t Device;
    bool operator==(const Notice&) const = default;
};

class WaveNoticeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::current_path(temp.path);
        window.Attr.W = 100;
        window.Attr.H = 20;
        window.OnMessage(MM_MCINOTIFY, [this](Message& message) {
            notices.push_back({message.WParam, uint16_t(message.LParam & 0xFFFF)});
        });
        ASSERT_TRUE(window.Create());
    }

    uint32_t Play(uint16_t id, uint32_t flags = MCI_NOTIFY) {
        MCI_PLAY_PARMS play{MakeLong(window.HWindow, 0), 0, 0};
        return mciSendCommand(id, MCI_PLAY, flags, &play);
    }

    static uint32_t Send(uint16_t id, uint16_t command) {
        MCI_GENERIC_PARMS generic{0};
        return mciSendCommand(id, command, MCI_WAIT, &generic);
    }

    TempDir temp;
    Window window{nullptr, "notified"};
    std::vector<Notice> notices;
};

} // namespace kronvel
