# Tests of dialogs, their controls and the file-open dialog.
