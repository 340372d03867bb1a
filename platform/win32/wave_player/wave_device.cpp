#include "platform/win32/wave_player/wave_device.h"

namespace kronvel::player {

namespace {

const wchar_t* TextOf(const Command& command, int which) {
    return command.Head.Lengths[which] == NoText ? nullptr : command.Texts[which].c_str();
}

} // namespace

uint32_t WaveDevice::Run(const Command& command) {
    const Request& head = command.Head;
    if (head.Command == MCI_OPEN) {
        return Open(command);
    }
    if (id == 0) {
        return MCIERR_INVALID_DEVICE_ID;
    }
    if (head.Command == MCI_PLAY) {
        return Play(command);
    }
    MCI_SET_PARMS set{reinterpret_cast<DWORD_PTR>(notices), head.Values[0], head.Values[1]};
    MCI_GENERIC_PARMS generic{reinterpret_cast<DWORD_PTR>(notices)};
    DWORD_PTR block = head.Command == MCI_SET ? reinterpret_cast<DWORD_PTR>(&set)
                                              : reinterpret_cast<DWORD_PTR>(&generic);
    const MCIERROR result =
        mciSendCommandW(id, head.Command, head.Flags, head.HasBlock ? block : 0);
    if (head.Command == MCI_CLOSE && result == 0) {
        id = 0;
    }
    return result;
}

void WaveDevice::Close() {
    if (id != 0) {
        mciSendCommandW(id, MCI_CLOSE, MCI_WAIT, 0);
        id = 0;
    }
}

// The element's name is found in the bar's current directory, which becomes this program's; a
// folder that does not answer holds this program, not the bar.
uint32_t WaveDevice::Open(const Command& command) {
    if (id != 0) {
        return MCIERR_DEVICE_OPEN;
    }
    if (const wchar_t* directory = TextOf(command, 0)) {
        SetCurrentDirectoryW(directory);
    }
    MCI_OPEN_PARMSW open{};
    open.dwCallback = reinterpret_cast<DWORD_PTR>(notices);
    open.lpstrDeviceType = TextOf(command, 1);
    open.lpstrElementName = TextOf(command, 2);
    open.lpstrAlias = TextOf(command, 3);
    const MCIERROR result =
        mciSendCommandW(0, MCI_OPEN, command.Head.Flags,
                        command.Head.HasBlock ? reinterpret_cast<DWORD_PTR>(&open) : 0);
    if (result == 0) {
        id = open.wDeviceID;
    }
    return result;
}

DWORD_PTR WaveDevice::Status(DWORD item) const {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    if (mciSendCommandW(id, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                        reinterpret_cast<DWORD_PTR>(&status)) != 0) {
        return 0;
    }
    return status.dwReturn;
}

// Wine starts a play on a thread of its own and tells of a missing output only by a notification
// afterwards; the bar beeps for a play that fails, so it fails here.
//
// A play without a start goes on from where the last one got to, which Wine counts by what it has
// handed to the output: on a busy machine a short sound's last piece is handed over at once, so a
// play again starts at the end. Wine takes a play of nothing and never notifies it; the system
// notifies it at once. The play before is stopped first, as a new play stops it anyway, so that
// where it got to stands still while it is read.
uint32_t WaveDevice::Play(const Command& command) {
    if (waveOutGetNumDevs() == 0) {
        return MCIERR_HARDWARE;
    }
    const Request& head = command.Head;
    MCI_PLAY_PARMS play{reinterpret_cast<DWORD_PTR>(notices), head.Values[0], head.Values[1]};
    bool nothingToPlay = false;
    if (head.HasBlock && (head.Flags & MCI_NOTIFY) != 0) {
        MCI_GENERIC_PARMS stop{};
        mciSendCommandW(id, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
        const DWORD_PTR from =
            (head.Flags & MCI_FROM) != 0 ? play.dwFrom : Status(MCI_STATUS_POSITION);
        const DWORD_PTR to = (head.Flags & MCI_TO) != 0 ? play.dwTo : Status(MCI_STATUS_LENGTH);
        nothingToPlay = from == to;
    }
    const MCIERROR result = mciSendCommandW(id, MCI_PLAY, head.Flags,
                                            head.HasBlock ? reinterpret_cast<DWORD_PTR>(&play) : 0);
    if (result == 0 && nothingToPlay) {
        PostMessageW(notices, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, MAKELONG(id, 0));
    }
    return result;
}

} // namespace kronvel::player
