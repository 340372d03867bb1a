// Not built yet: the common File Open dialog.
#include "platform/file_dialog.h"
#include "platform/dialog.h"

namespace kronvel {

int ExecFileOpenDialog(Window*, std::span<char, 80>) {
    return IDCANCEL;
}

} // namespace kronvel
