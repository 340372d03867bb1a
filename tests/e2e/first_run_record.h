#pragma once
// The record that the bar saves in "kv.cfg" when it is closed after its first start, for the
// tests that change it as an earlier run might have and start the bar over it.
#include "tests/e2e/bar_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kronvel::e2e {

class FirstRunTest : public BarTest {
  protected:
    // Starts the bar in the fresh directory and closes it with its Close button. A fatal failure
    // when it does not start, does not end with code 0 or leaves no record of 128 bytes.
    void RecordOfAFirstRun(std::vector<uint8_t>& record) {
        const std::string bar = StartBar();
        ASSERT_FALSE(bar.empty());
        ClickInWindow(bar, CloseX, ButtonY);
        ASSERT_EQ(Bar->WaitForExit(), 0);
        record = ReadBytes(ConfigFile());
        ASSERT_EQ(record.size(), 128u);
    }
};

} // namespace kronvel::e2e
