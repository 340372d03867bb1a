/*
 * Keeps the open wave devices in a map by identifier, each with its own sound and at most one
 * playback of it. Play ends the running playback before it starts the next. The end is posted to
 * the window as MM_MCINOTIFY, by the end handler or by Stop.
 */
#include "platform/x11/wave_devices.h"

#include "platform/mci.h"
#include "platform/messages.h"

#include <map>

namespace kronvel {

namespace {

std::map<uint16_t, std::unique_ptr<WaveDevice>>& Devices() {
    static std::map<uint16_t, std::unique_ptr<WaveDevice>> devices;
    return devices;
}

void Notify(HWND window, uint16_t code, uint16_t id) {
    PostMessage(window, MM_MCINOTIFY, code, MakeLong(id, 0));
}

} // namespace

WaveDevice::WaveDevice(uint16_t id, WaveSound sound) : id(id), sound(std::move(sound)) {}

bool WaveDevice::Play(HWND notifyWindow) {
    // Comes before `window` changes, so the superseded notice reaches the window given to the
    // earlier play.
    Stop(MCI_NOTIFY_SUPERSEDED);
    window = notifyWindow;
    WavePlayback::EndHandler onEnd;
    if (window != 0) {
        onEnd = [window = window, id = id] { Notify(window, MCI_NOTIFY_SUCCESSFUL, id); };
    }
    playback = WavePlayback::Start(sound, std::move(onEnd));
    return playback != nullptr;
}

void WaveDevice::Stop(uint16_t code) {
    if (playback && playback->Stop() && window != 0) {
        Notify(window, code, id);
    }
    playback.reset();
}

uint16_t AddWaveDevice(WaveSound sound) {
    static uint16_t lastId = 0;
    do {
        ++lastId;
    } while (lastId == 0 || Devices().contains(lastId));
    Devices()[lastId] = std::make_unique<WaveDevice>(lastId, std::move(sound));
    return lastId;
}

WaveDevice* FindWaveDevice(uint16_t id) {
    auto found = Devices().find(id);
    return found == Devices().end() ? nullptr : found->second.get();
}

void RemoveWaveDevice(uint16_t id) {
    // Destroys the device, so a pointer that FindWaveDevice gave for it must not be used
    // afterwards.
    Devices().erase(id);
}

} // namespace kronvel
