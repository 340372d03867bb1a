#pragma once
// Internal: the Windows API, for the backend's files only. Our layer uses the system's own names
// for its constants and functions; the API's macros of the same names are taken away here, so
// that both can be used in one file in any order. The layer's constants carry the API's values.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <commdlg.h>
#include <mmsystem.h>

// Functions of the layer that the API has as macros for its A and W forms.
#undef CreateFile
#undef OpenDesktop
#undef GetCurrentDirectory
#undef MessageBox
#undef PostMessage
#undef SetDlgItemText
#undef GetDlgItemText
#undef TextOut
#undef mciSendCommand
#undef RGB
// Constants of the layer's headers.
#undef IDOK
#undef IDCANCEL
#undef IDYES
#undef IDNO
#undef MB_OK
#undef MB_YESNO
#undef MB_ICONSTOP
#undef MB_SYSTEMMODAL
#undef BST_UNCHECKED
#undef BST_CHECKED
#undef WS_POPUP
#undef WS_CHILD
#undef WS_VISIBLE
#undef WS_CAPTION
#undef WS_BORDER
#undef WS_SYSMENU
#undef WS_GROUP
#undef WS_TABSTOP
#undef DS_MODALFRAME
#undef BS_PUSHBUTTON
#undef BS_DEFPUSHBUTTON
#undef BS_AUTOCHECKBOX
#undef BS_AUTORADIOBUTTON
#undef ES_LEFT
#undef SS_LEFT
#undef SS_CENTER
#undef CS_VREDRAW
#undef CS_HREDRAW
#undef WM_CLOSE
#undef WM_COMMAND
#undef WM_TIMER
#undef WM_MOUSEMOVE
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef MM_MCINOTIFY
#undef PS_SOLID
#undef WHITE_BRUSH
#undef NULL_BRUSH
#undef BLACK_PEN
#undef MCI_OPEN
#undef MCI_CLOSE
#undef MCI_PLAY
#undef MCI_STOP
#undef MCI_SET
#undef MCI_NOTIFY
#undef MCI_WAIT
#undef MCI_OPEN_ELEMENT
#undef MCI_SET_TIME_FORMAT
#undef MCI_FORMAT_MILLISECONDS
#undef MCI_FORMAT_BYTES
#undef MCI_FORMAT_SAMPLES
#undef MCI_NOTIFY_SUCCESSFUL
#undef MCI_NOTIFY_SUPERSEDED
#undef MCI_NOTIFY_ABORTED
#undef MCI_NOTIFY_FAILURE
#undef MCIERR_BASE
#undef MCIERR_INVALID_DEVICE_ID
#undef MCIERR_UNRECOGNIZED_COMMAND
#undef MCIERR_HARDWARE
#undef MCIERR_MISSING_PARAMETER
#undef MCIERR_FILE_NOT_FOUND
#undef MCIERR_EXTENSION_NOT_FOUND
#undef MCIERR_BAD_TIME_FORMAT
#undef MCIERR_INVALID_FILE
#undef MCIERR_NULL_PARAMETER_BLOCK
