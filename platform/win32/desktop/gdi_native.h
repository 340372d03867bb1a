#pragma once
// Internal: our 16-bit drawing handles over the real GDI ones, for the backend's files only.
#include "platform/handles.h"
#include "platform/win32/system/windows_api.h"

namespace kronvel {

// The real pen or brush behind a handle; nullptr for one that names none (any more).
::HGDIOBJ NativeObject(HGDIOBJ object);
// Our handle of a real pen or brush that one of ours stands for; 0 when none does.
HGDIOBJ HandleOfObject(::HGDIOBJ native);

// A drawing context of ours over a real one the caller got and gives back itself (the paint
// cycle's), with the defaults GetDC gives. ReleaseDC ends it without giving the real one back.
HDC AdoptDC(HWND window, ::HDC native);

} // namespace kronvel
