#pragma once
// A bar stand-in for passes: remembers what each pass asked for, and the line it drew.
#include "core/status_pass.h"

#include <string>
#include <vector>

namespace kronvel {

class RecordingCalls final : public PassCalls {
  public:
    explicit RecordingCalls(const StatusState& state) : state_(state) {}

    void DrawLine() override { drawn.push_back(state_.LineText); }
    void PlayWave() override { played.push_back(state_.LastMinute); }

    std::vector<std::string> drawn; // LineText at each DrawLine
    std::vector<int> played;        // the minute of each PlayWave

  private:
    const StatusState& state_;
};

} // namespace kronvel
