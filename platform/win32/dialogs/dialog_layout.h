#pragma once
// Internal: a dialog of the dialog manager laid out in the look's dialog units, whatever font the
// dialog manager measured its units with (9 x 16 pixels for Wine's system font, which would make
// a unit 2.25 pixels across), so at its start
// the dialog and every control are put in pixels: the dialog at the template's place from the
// parent's top left corner, or centred on the parent (else on the screen) at 0, 0. At the
// desktop's scale N a unit is 2 N pixels each way, and the controls' text is N times as tall.
#include "platform/resources.h"
#include "platform/win32/system/windows_api.h"

namespace kronvel {

void LayOut(::HWND dialog, const DialogTemplate& dialogTemplate, ::HWND parent);
// At a new scale: the same, the dialog's top left corner kept where it is, or, for a dialog
// wholly in its monitor's work area, the corner nearest to the area's edges, within it.
void LayOutAgain(::HWND dialog, const DialogTemplate& dialogTemplate);

} // namespace kronvel
