#pragma once
// Internal: our dialog templates in the form the dialog manager reads from memory. The classes
// go by name: ours ("BorDlg", "BorBtn", "BorCheck", "BorRadio", "BorShade", and the edit in our
// look for "Edit") and the system's ("Static", "Button"), so that the dialog manager refuses a
// template with a class nobody registered.
#include "platform/resources.h"
#include "platform/win32/system/windows_api.h"

#include <vector>

namespace kronvel {

// Kept in the template's dialog units; every control is a visible child. The memory is aligned
// for DLGTEMPLATE.
std::vector<DWORD> MakeDialogTemplate(const DialogTemplate& dialog);

} // namespace kronvel
