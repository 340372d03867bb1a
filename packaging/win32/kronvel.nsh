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

; A running bar holds its kronvel.exe. So before a file is touched, the bars of the folders in
; $KronvelFolders (each in quotes, ending in "\." so that no backslash comes before the closing
; quote) are closed as the system's close would, so that each saves its settings, and waited
; for: asked first, silently done. One that does not end stops it all with nothing changed.
Var KronvelFolders
!macro KronvelCloseBarsFunction un
Function ${un}KronvelCloseBars
  Push $0
  InitPluginsDir
  File "/oname=$PLUGINSDIR\kronvel-close-bars.exe" "${KRONVEL_CLOSE_BARS}"
  IfSilent close
  ExecWait '"$PLUGINSDIR\kronvel-close-bars.exe" /check $KronvelFolders' $0
  StrCmp $0 0 done
  StrCmp $0 1 0 failed
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Kronvel is running from $INSTDIR. It is closed \
before its files are changed, and saves its settings as when you close it.$\n$\nClose it now?" \
    IDOK close
  Abort
close:
  ExecWait '"$PLUGINSDIR\kronvel-close-bars.exe" $KronvelFolders' $0
  StrCmp $0 0 done
  StrCmp $0 2 done
failed:
  MessageBox MB_OK|MB_ICONSTOP "Kronvel, running from $INSTDIR, did not end when asked to, so \
nothing was changed. End it (a box of its own may be waiting for an answer) and try again." \
    /SD IDOK
  Abort
done:
  Pop $0
FunctionEnd
!macroend
!insertmacro KronvelCloseBarsFunction ""
!insertmacro KronvelCloseBarsFunction "un."

; Before the first file: an installed Kronvel is offered to be uninstalled first (silently: it
; is), and its bars and those of the chosen folder are closed before anything is removed.
Function KronvelPrepareFolder
  ReadRegStr $R0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kronvel" \
    "UninstallString"
  StrCpy $KronvelFolders '"$INSTDIR\."'
  StrCmp $R0 "" closeBars
  ; The registry holds the old uninstaller in quotes; its folder is what is left without its name.
  StrCpy $R0 $R0 -1 1
  StrLen $R2 "\Uninstall.exe"
  StrCpy $R1 $R0 -$R2
  MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION "Kronvel is installed already, in $R1.$\n$\nYes \
removes it first, No installs over it, Cancel stops here. Your settings and chimes stay either \
way." /SD IDYES IDYES uninstallFirst IDNO keepOld
  Abort
keepOld:
  StrCpy $R0 ""
  Goto closeBars
uninstallFirst:
  StrCpy $KronvelFolders '$KronvelFolders "$R1\."'
closeBars:
  Call KronvelCloseBars
  StrCmp $R0 "" done
  ExecWait '"$R0" /S _?=$R1' $R2
  StrCmp $R2 0 0 uninstallFailed
  ; Run in place, the old uninstaller could not remove itself, nor so its folder. In the chosen
  ; folder the new one takes its place; elsewhere they go, the folder only if nothing else is left.
  StrCmp $R1 $INSTDIR done
  Delete "$R1\Uninstall.exe"
  RMDir "$R1"
  Goto done
uninstallFailed:
  MessageBox MB_OK|MB_ICONSTOP "The Kronvel installed in $R1 could not be uninstalled." /SD IDOK
  Abort
done:
FunctionEnd

Function un.KronvelCloseOwnBars
  StrCpy $KronvelFolders '"$INSTDIR\."'
  Call un.KronvelCloseBars
FunctionEnd
