// libFuzzer harness: any "kv.cfg" of a full record loads, and the settings it gives are safe
// for every reader. Shorter files end the program by design; the random-input test covers them.
// Built and run by tools/fuzz.
#include "core/config_record.h"
#include "core/status_pass.h"
#include "core/wave_path.h"
#include "ui/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace kronvel {
namespace {

class IgnoreCalls final : public PassCalls {
  public:
    void DrawLine() override {}
    void PlayWave() override {}
};

const std::string& StartDir() {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kronvel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return dir;
}

} // namespace
} // namespace kronvel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kronvel;
    if (size < RecordSize || size > 300)
        return 0;
    std::ofstream(StartDir() + "/kv.cfg", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    auto settings = std::make_unique<Settings>();
    FillDefaults(*settings, StartDir(), PathStyle::Posix);
    LoadSettingsFile(StartDir(), *settings);
    StatusState state;
    IgnoreCalls calls;
    for (uint16_t minute : {0, 15, 59})
        RunPass(state, {0, 1, 1, 0, minute}, 1'000'000 + minute, 500'000, *settings, calls);
    SplitPath(settings->WavePath, PathStyle::Posix);
    return 0;
}
