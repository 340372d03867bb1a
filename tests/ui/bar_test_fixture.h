#pragma once
// A bar made and shown in the test's process, set up in a fresh directory of its own.
#include "tests/e2e/e2e_support.h"
#include "ui/bar_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kronvel {

class BarInProcess : public ::testing::Test {
  protected:
    BarInProcess() {
        std::filesystem::current_path(Dir.Path());
        Bar = std::make_unique<BarWindow>(nullptr, BarTitle);
    }
    ~BarInProcess() override {
        Bar.reset();
        PumpMessages(0);
        std::filesystem::current_path("/");
    }

    // Made, set up and shown, as the application does it.
    void ShowBar() {
        ASSERT_TRUE(Bar->Create());
        Bar->Show();
        ASSERT_TRUE(test::WaitUntil(test::Patience, [] {
            PumpMessages(0.01);
            return test::WindowVisible(std::string(BarTitle));
        }));
    }

    void Send(uint16_t number, int x, int y) {
        Message message{Bar->HWindow, number, 0, MakeLong(uint16_t(x), uint16_t(y))};
        Bar->Dispatch(message);
    }

    e2e::TempDir Dir;
    std::unique_ptr<BarWindow> Bar;
};

} // namespace kronvel
