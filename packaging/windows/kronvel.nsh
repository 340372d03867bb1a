; Kronvel's own parts of its installer, read before CPack's pages are laid out.

; A 64-bit installer for a 64-bit program: it runs wherever the bar can, under a Wine without
; 32-bit support too.
Target amd64-unicode

; The last page offers to start the bar at logon, unticked: a shortcut to the launcher in the
; installing user's own Startup folder.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "&Start Kronvel when I log on"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION KronvelStartAtLogon

; The settings and chimes are the user's: removing the program leaves them, as its first page
; says.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Kronvel will be removed from the folder below. Your settings \
(kv.cfg) and chimes stay in %APPDATA%\Kronvel: delete that folder to remove them too."

Function KronvelStartAtLogon
  SetShellVarContext current
  CreateShortCut "$SMSTARTUP\Kronvel.lnk" "$INSTDIR\kronvel-launch.exe" "" "$INSTDIR\kronvel.exe" 0
FunctionEnd

; Removes the logon start of the user who uninstalls. The rest of the uninstaller works in the
; shell folders it chose, all users' or the user's own: they are put back.
Function un.KronvelStopLogonStart
  Push $0
  StrCpy $0 "$SMPROGRAMS"
  SetShellVarContext current
  Delete "$SMSTARTUP\Kronvel.lnk"
  StrCmp "$0" "$SMPROGRAMS" +2
    SetShellVarContext all
  Pop $0
FunctionEnd
