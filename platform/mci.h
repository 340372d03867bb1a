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

// Error codes, numbered above 256 as the interface numbers its own.
inline constexpr uint32_t MCIERR_BASE = 256;
inline constexpr uint32_t MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1;
inline constexpr uint32_t MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
inline constexpr uint32_t MCIERR_HARDWARE = MCIERR_BASE + 6; // no sound output
inline constexpr uint32_t MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17;
inline constexpr uint32_t MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
inline constexpr uint32_t MCIERR_EXTENSION_NOT_FOUND = MCIERR_BASE + 25;
inline constexpr uint32_t MCIERR_BAD_TIME_FORMAT = MCIERR_BASE + 37;
inline constexpr uint32_t MCIERR_INVALID_FILE = MCIERR_BASE + 40;
inline constexpr uint32_t MCIERR_NULL_PARAMETER_BLOCK = MCIERR_BASE + 41;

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
