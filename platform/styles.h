#pragma once
// Window, control and dialog styles, as dialog templates and code-made windows give them.
#include <cstdint>

namespace kronvel {

inline constexpr uint32_t WS_POPUP = 0x80000000;
inline constexpr uint32_t WS_CHILD = 0x40000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t WS_CAPTION = 0x00C00000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_SYSMENU = 0x00080000;
inline constexpr uint32_t WS_GROUP = 0x00020000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
inline constexpr uint32_t DS_MODALFRAME = 0x0080;

inline constexpr uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr uint32_t BS_AUTOCHECKBOX = 0x0003;
inline constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009;
inline constexpr uint32_t BBS_BITMAP = 0x8000; // a "BorBtn" that shows its bitmaps
inline constexpr uint32_t BSS_GROUP = 0x0001;  // "BorShade": engraved group box
inline constexpr uint32_t BSS_HDIP = 0x0002;   // "BorShade": horizontal divider
inline constexpr uint32_t BSS_VDIP = 0x0003;   // "BorShade": vertical divider

inline constexpr uint32_t ES_LEFT = 0x0000;
inline constexpr uint32_t SS_LEFT = 0x0000;
inline constexpr uint32_t SS_CENTER = 0x0001;

// Window class styles.
inline constexpr uint16_t CS_VREDRAW = 0x0001;
inline constexpr uint16_t CS_HREDRAW = 0x0002;

} // namespace kronvel
