#pragma once
// Internal: the colours, the text face and the strokes that every dialog control of ours shares.
#include "platform/win32/desktop/look_colours.h"
#include "platform/win32/system/windows_api.h"

#include <string_view>

namespace kronvel::bwcc {

inline constexpr ::COLORREF Face = ColourRef(look::Face);
inline constexpr ::COLORREF Shadow = ColourRef(look::Shadow);
inline constexpr ::COLORREF Light = ColourRef(look::Light);
inline constexpr ::COLORREF Ink = ColourRef(look::Ink);

// A window class of ours with what they all share: the program's module and the arrow.
WNDCLASSEXW ControlClass(const wchar_t* name, WNDPROC procedure);

// Lives as long as the program; the text face is SystemFont().
::HBRUSH FaceBrush();

// Strokes of one pixel, both ends included.
void Line(::HDC dc, int x0, int y0, int x1, int y1, ::COLORREF colour);
// The outline of a w x h box, as wide and high as the box itself.
void Outline(::HDC dc, int x, int y, int w, int h, ::COLORREF colour);
void Fill(::HDC dc, int x, int y, int w, int h, ::COLORREF colour);
// The dotted ring of the control that has the keyboard, around a box, or around a text of this
// size at this place.
void DrawFocusRing(::HDC dc, int x, int y, int w, int h);
void DrawTextFocusRing(::HDC dc, int x, int y, int w, int h);

// The control's text in our face on one line, centred in height in the box (and across it with
// DT_CENTER), cut at its edges; its size is what it took.
SIZE DrawLabel(::HDC dc, std::wstring_view text, const RECT& box, ::COLORREF colour,
               UINT across = DT_LEFT);

} // namespace kronvel::bwcc
