#pragma once
// Internal: a dialog run modally from its template, as the backend contract's RunDialog.
#include "platform/dialog.h"
#include "platform/resources.h"

namespace kronvel {

int RunModalDialog(Dialog& dialog, const DialogTemplate& dialogTemplate);

} // namespace kronvel
