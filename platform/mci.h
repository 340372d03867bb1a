#pragma once
// The wave device, driven by commands as the multimedia interface has them.
#include <cstdint>

namespace kronvel {

inline constexpr uint16_t MCI_OPEN = 0x0803;
inline constexpr uint16_t MCI_CLOSE = 0x0804;
inline constexpr uint16_t MCI_PLAY = 0x0806;
inline constexpr uint16_t MCI_STOP = 0x0808;
inline constexpr uint16_t MCI_SET = 0x080D;

inline constexpr uint32_t MCI_NOTIFY = 0x0001;
inline constexpr uint32_t MCI_WAIT = 0x0002;
inline constexpr uint32_t MCI_OPEN_ELEMENT = 0x0200;
inline constexpr uint32_t MCI_SET_TIME_FORMAT = 0x0400;

inline constexpr uint32_t MCI_FORMAT_MILLISECONDS = 0;
inline constexpr uint32_t MCI_FORMAT_BYTES = 8;
inline constexpr uint32_t MCI_FORMAT_SAMPLES = 9;

inline constexpr uint16_t MCI_NOTIFY_SUCCESSFUL = 0x0001;
inline constexpr uint16_t MCI_NOTIFY_SUPERSEDED = 0x0002;
inline constexpr uint16_t MCI_NOTIFY_ABORTED = 0x0004;
inline constexpr uint16_t MCI_NOTIFY_FAILURE = 0x0008;

struct MCI_GENERIC_PARMS {
    uint32_t dwCallback;
};

struct MCI_OPEN_PARMS {
    uint32_t dwCallback;
    uint16_t wDeviceID;
    uint16_t wReserved0;
    const char* lpstrDeviceType;
    const char* lpstrElementName;
    const char* lpstrAlias;
};

struct MCI_PLAY_PARMS {
    uint32_t dwCallback;
    uint32_t dwFrom;
    uint32_t dwTo;
};

struct MCI_SET_PARMS {
    uint32_t dwCallback;
    uint32_t dwTimeFormat;
    uint32_t dwAudio;
};

// 0 on success, else an error code. A play with MCI_NOTIFY posts MM_MCINOTIFY to the window in
// the low 16 bits of dwCallback when it ends: the code in WParam, the device in LParam's low half.
uint32_t mciSendCommand(uint16_t deviceId, uint16_t command, uint32_t flags, void* params);

} // namespace kronvel
