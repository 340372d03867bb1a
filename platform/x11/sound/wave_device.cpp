/*
 * Keeps the open wave devices in a map by identifier and plays each one's file through a player
 * process. A player plays once, so Play uses the one handed over at opening first and later starts
 * another on the same file. The end of a playback is posted as MM_MCINOTIFY, either by the
 * player's end handler or by Stop.
 */
#include "platform/x11/sound/wave_device.h"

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

WaveDevice::WaveDevice(uint16_t id, std::string file, std::unique_ptr<PlayerProcess> player)
    : id(id), file(std::move(file)), player(std::move(player)) {}

uint32_t WaveDevice::Play(HWND notifyWindow) {
    // A player plays once: a later play takes a new one, on the same file.
    if (!player || player->Played()) {
        // Runs before `window` is overwritten, so the superseded notice goes to the window of the
        // earlier play.
        Stop(MCI_NOTIFY_SUPERSEDED);
        uint32_t error = 0;
        player = PlayerProcess::ForWave(file, error);
        if (!player) {
            return error;
        }
    }
    window = notifyWindow;
    PlayerProcess::EndHandler onEnd;
    if (window != 0) {
        onEnd = [window = window, id = id](bool complete) {
            Notify(window, complete ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE, id);
        };
    }
    const uint32_t error = player->Play(std::move(onEnd));
    // A player that failed is dropped, so the next Play starts a new one on the file.
    if (error != 0) {
        player.reset();
    }
    return error;
}

void WaveDevice::Stop(uint16_t code) {
    if (!player || !player->Played()) {
        return; // a player that has the sound ready stays ready
    }
    // False when the sound had already ended, which keeps a second notice from following the end
    // handler's.
    if (player->Stop() && window != 0) {
        Notify(window, code, id);
    }
    player.reset();
}

uint16_t AddWaveDevice(std::string file, std::unique_ptr<PlayerProcess> player) {
    static uint16_t lastId = 0;
    do {
        // The 16-bit counter wraps from 65535 to 0, which the loop skips along with identifiers
        // still in use.
        ++lastId;
    } while (lastId == 0 || Devices().contains(lastId));
    Devices()[lastId] = std::make_unique<WaveDevice>(lastId, std::move(file), std::move(player));
    return lastId;
}

WaveDevice* FindWaveDevice(uint16_t id) {
    auto found = Devices().find(id);
    return found == Devices().end() ? nullptr : found->second.get();
}

void RemoveWaveDevice(uint16_t id) {
    Devices().erase(id);
}

} // namespace kronvel
