; Kronvel's installer and uninstaller: the program folder for everyone who uses the computer or
; for the installing user alone, its Start-menu entry and logon start, its Uninstall key, and the
; bars that run while it installs or removes them.

; A 64-bit installer for a 64-bit program: it runs wherever the bar can, under a Wine without
; 32-bit support too.
Target amd64-unicode
SetCompressor /SOLID lzma
; Administrators are asked for their rights as it starts, so that they may install for everyone;
; anyone else installs for themselves, without them.
RequestExecutionLevel highest
ManifestDPIAware true
Name "Kronvel"
; Chosen as it starts, unless /D= names it: see KronvelUseMode.
InstallDir ""

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define KRONVEL_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kronvel"
; Where the Start-menu page keeps the folder it was given.
!define KRONVEL_VENDOR_KEY "Software\${KRONVEL_VENDOR}"
!define KRONVEL_SETTINGS_KEY "${KRONVEL_VENDOR_KEY}\Kronvel"
; The exit code of a run that needs administrator rights it does not have, as Windows names it.
!define KRONVEL_NEEDS_ADMINISTRATOR 740

; What Explorer's details and Task Manager show of the installer; the uninstaller written from it
; gets its own.
!searchreplace KRONVEL_INSTALLER_NAME "${KRONVEL_INSTALLER}" ".exe" ""
VIProductVersion "${KRONVEL_VERSION_NUMBERS}"
VIFileVersion "${KRONVEL_VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 "CompanyName" "${KRONVEL_VENDOR}"
VIAddVersionKey /LANG=1033 "FileDescription" "Kronvel ${KRONVEL_VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${KRONVEL_VERSION}"
VIAddVersionKey /LANG=1033 "InternalName" "${KRONVEL_INSTALLER_NAME}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${KRONVEL_COPYRIGHT}"
VIAddVersionKey /LANG=1033 "OriginalFilename" "${KRONVEL_INSTALLER}"
VIAddVersionKey /LANG=1033 "ProductName" "Kronvel"
VIAddVersionKey /LANG=1033 "ProductVersion" "${KRONVEL_VERSION}"
!uninstfinalize '"${KRONVEL_SET_VERSION}" "%1" "${KRONVEL_UNINSTALLER_VERSION}"' = 0

; "all": for everyone, with the machine's Uninstall key and Start menu; "user": for the installing
; user alone, with theirs.
Var Mode
Var ModeChosen ; set when the command line or an installed Kronvel chose it
Var FolderGiven ; set when /D= named the folder
; The Kronvel installed in that mode, if any.
Var InstalledFolder
Var InstalledVersion
Var InstalledUninstaller
Var StartMenuFolder
Var LogonStart ; 1 when the user's logon start was there before the install
; The folders whose bars are closed, each in quotes and ending in "\." so that no backslash comes
; before the closing quote.
Var KronvelFolders
Var UserSettings ; the user's own folder for the bar, %APPDATA%\Kronvel
Var ForEveryone
Var ForMe

!define MUI_ICON "${KRONVEL_ICON}"
!define MUI_UNICON "${KRONVEL_ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${KRONVEL_LICENSE}"
Page custom KronvelModePage KronvelModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_STARTMENUPAGE_REGISTRY_ROOT SHCTX
!define MUI_STARTMENUPAGE_REGISTRY_KEY "${KRONVEL_SETTINGS_KEY}"
!define MUI_STARTMENUPAGE_REGISTRY_VALUENAME "Start Menu Folder"
!define MUI_STARTMENUPAGE_DEFAULTFOLDER "Kronvel"
!insertmacro MUI_PAGE_STARTMENU Application $StartMenuFolder
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the bar now, and at logon: unticked unless the logon start was
; there before, when unticking it takes the logon start away.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "&Run Kronvel"
!define MUI_FINISHPAGE_RUN_FUNCTION KronvelRun
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "&Start Kronvel when I log on"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION KronvelStartAtLogon
!define MUI_PAGE_CUSTOMFUNCTION_SHOW KronvelFinishShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE KronvelFinishLeave
!insertmacro MUI_PAGE_FINISH

; The settings and chimes are the user's: removing the program leaves them, as its first page
; says.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Kronvel will be removed from the folder below. Your settings \
(kv.cfg) and chimes stay in $UserSettings: delete that folder to remove them too."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The program folder's files, as cpack staged them: KronvelInstallFiles and KronvelRemoveFiles.
!include "${KRONVEL_STAGED}/kronvel-files.nsh"

!macro KronvelSharedFunctions un
; $0: 1 when this program runs with administrator rights.
Function ${un}KronvelAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
FunctionEnd

; Reads the Kronvel installed in the shell context's own Uninstall key, if any. Older installers
; kept no InstallLocation: their uninstaller's folder is where they installed.
Function ${un}KronvelFindInstalled
  ReadRegStr $InstalledUninstaller SHCTX "${KRONVEL_UNINSTALL_KEY}" "UninstallString"
  ReadRegStr $InstalledVersion SHCTX "${KRONVEL_UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $InstalledFolder SHCTX "${KRONVEL_UNINSTALL_KEY}" "InstallLocation"
  ${If} $InstalledUninstaller != ""
    ; The registry holds the uninstaller in quotes.
    StrCpy $InstalledUninstaller $InstalledUninstaller -1 1
    ${If} $InstalledFolder == ""
      ${GetParent} $InstalledUninstaller $InstalledFolder
    ${EndIf}
  ${EndIf}
FunctionEnd

; The installer's own helper, kronvel-setup-helper.exe, carried inside it and not installed.
Function ${un}KronvelUnpackHelper
  InitPluginsDir
  File "/oname=$PLUGINSDIR\kronvel-setup-helper.exe" "${KRONVEL_STAGED}/kronvel-setup-helper.exe"
FunctionEnd

; A running bar holds its kronvel.exe. So before a file is touched, the bars of the folders in
; $KronvelFolders are closed as the system's close would, so that each saves its settings, and
; waited for: asked first, silently done. Each one closed is noted, to be started again as the
; installer or uninstaller ends. One that does not end stops it all with nothing changed.
Function ${un}KronvelCloseBars
  Push $0
  IfSilent close
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /check $KronvelFolders' $0
  StrCmp $0 0 done
  StrCmp $0 1 0 failed
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Kronvel is running from $INSTDIR. It is closed \
before its files are changed, and saves its settings as when you close it.$\n$\nClose it now?" \
    IDOK close
  Abort
close:
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /close "$PLUGINSDIR\closed.txt" \
$KronvelFolders' $0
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

; The logon start is the user's own, whoever the program was installed for: a shortcut to the
; launcher in their Startup folder. The shell folders of the mode are put back after.
Function ${un}KronvelStopLogonStart
  SetShellVarContext current
  Delete "$SMSTARTUP\Kronvel.lnk"
  ${If} $Mode == "all"
    SetShellVarContext all
  ${EndIf}
FunctionEnd
!macroend
!insertmacro KronvelSharedFunctions ""
!insertmacro KronvelSharedFunctions "un."

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $Mode "all"
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${IfNot} ${Errors}
      StrCpy $Mode "user"
    ${EndIf}
  ${EndIf}
  ; An upgrade keeps the mode it was installed in, the user's own first.
  ${If} $Mode == ""
    ReadRegStr $R1 HKCU "${KRONVEL_UNINSTALL_KEY}" "UninstallString"
    ReadRegStr $R2 HKLM "${KRONVEL_UNINSTALL_KEY}" "UninstallString"
    ${If} $R1 != ""
      StrCpy $Mode "user"
    ${ElseIf} $R2 != ""
      StrCpy $Mode "all"
    ${EndIf}
  ${EndIf}
  Call KronvelAdministrator
  ${If} $Mode != ""
    StrCpy $ModeChosen 1
  ${ElseIf} $0 == 1
    StrCpy $Mode "all"
  ${Else}
    StrCpy $Mode "user"
  ${EndIf}
  ${If} $Mode == "all"
  ${AndIf} $0 != 1
    MessageBox MB_OK|MB_ICONSTOP "Installing Kronvel for everyone who uses this computer takes \
administrator rights. Run the installer as an administrator, or install it just for yourself \
(/CurrentUser)." /SD IDOK
    SetErrorLevel ${KRONVEL_NEEDS_ADMINISTRATOR}
    Quit
  ${EndIf}
  ${If} $INSTDIR != ""
    StrCpy $FolderGiven 1
  ${EndIf}
  Call KronvelUseMode
FunctionEnd

; Takes the mode's shell folders and registry, and its folder: the installed Kronvel's, or the
; mode's own, unless /D= gave one.
Function KronvelUseMode
  ${If} $Mode == "all"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  Call KronvelFindInstalled
  ${If} $FolderGiven == 1
    Return
  ${ElseIf} $InstalledFolder != ""
    StrCpy $INSTDIR $InstalledFolder
  ${ElseIf} $Mode == "all"
    StrCpy $INSTDIR "$PROGRAMFILES64\Kronvel"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Kronvel"
  ${EndIf}
FunctionEnd

; Whom it installs for, unless that is chosen already. Only administrators may choose everyone.
Function KronvelModePage
  ${If} $ModeChosen == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Choose Users" "Choose for whom Kronvel is installed."
  nsDialogs::Create 1018
  Pop $R0
  System::Call 'advapi32::GetUserNameW(w .R1, *i ${NSIS_MAX_STRLEN})'
  ${NSD_CreateRadioButton} 0 10u 100% 12u "For &anyone who uses this computer"
  Pop $ForEveryone
  ${NSD_CreateRadioButton} 0 30u 100% 12u "Only for &me ($R1)"
  Pop $ForMe
  Call KronvelAdministrator
  ${If} $0 != 1
    EnableWindow $ForEveryone 0
    ${NSD_CreateLabel} 12u 50u -12u 24u "Installing for everyone takes administrator rights: run \
the installer as an administrator for that."
    Pop $R0
  ${EndIf}
  ${If} $Mode == "all"
    ${NSD_Check} $ForEveryone
  ${Else}
    ${NSD_Check} $ForMe
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function KronvelModePageLeave
  ${NSD_GetState} $ForEveryone $R0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $Mode "all"
  ${Else}
    StrCpy $Mode "user"
  ${EndIf}
  Call KronvelUseMode
FunctionEnd

; The user's logon start, which an uninstall of the older Kronvel takes away: $LogonStart is 1
; when it is there.
Function KronvelFindLogonStart
  SetShellVarContext current
  StrCpy $LogonStart 0
  ${If} ${FileExists} "$SMSTARTUP\Kronvel.lnk"
    StrCpy $LogonStart 1
  ${EndIf}
  ${If} $Mode == "all"
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Function KronvelStartAtLogon
  SetShellVarContext current
  CreateShortCut "$SMSTARTUP\Kronvel.lnk" "$INSTDIR\kronvel-launch.exe" "" "$INSTDIR\kronvel.exe" 0
  ${If} $Mode == "all"
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Function KronvelRun
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /launch "$INSTDIR\."'
FunctionEnd

Function KronvelFinishShow
  ${If} $LogonStart == 1
    ${NSD_Check} $mui.FinishPage.ShowReadme
  ${EndIf}
FunctionEnd

Function KronvelFinishLeave
  ${NSD_GetState} $mui.FinishPage.ShowReadme $R0
  ${If} $R0 != ${BST_CHECKED}
    Call KronvelStopLogonStart
  ${EndIf}
FunctionEnd

; Before the first file: an installed Kronvel is offered to be uninstalled first (silently: it
; is), and its bars and those of the chosen folder are closed before anything is removed.
Function KronvelPrepareFolder
  Call KronvelUnpackHelper
  Call KronvelFindLogonStart
  StrCpy $KronvelFolders '"$INSTDIR\."'
  StrCpy $R0 ""
  ${If} $InstalledUninstaller != ""
    MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION "Kronvel $InstalledVersion is installed \
already, in $InstalledFolder.$\n$\nYes removes it before Kronvel ${KRONVEL_VERSION} is \
installed, No installs Kronvel ${KRONVEL_VERSION} over it, Cancel stops here. Your settings and \
chimes stay either way." /SD IDYES IDYES uninstallFirst IDNO closeBars
    Abort
uninstallFirst:
    StrCpy $KronvelFolders '$KronvelFolders "$InstalledFolder\."'
    StrCpy $R0 $InstalledUninstaller
  ${EndIf}
closeBars:
  Call KronvelCloseBars
  ${If} $R0 == ""
    Return
  ${EndIf}
  ExecWait '"$R0" /S _?=$InstalledFolder' $R2
  ${If} $R2 != 0
    MessageBox MB_OK|MB_ICONSTOP "The Kronvel installed in $InstalledFolder could not be \
uninstalled." /SD IDOK
    Abort
  ${EndIf}
  ; Run in place, the older uninstaller could not remove itself, nor so its folder. In the chosen
  ; folder the new one takes its place; elsewhere they go, the folder only if nothing else is left.
  ${If} $InstalledFolder != $INSTDIR
    Delete "$InstalledFolder\Uninstall.exe"
    RMDir "$InstalledFolder"
  ${EndIf}
FunctionEnd

; The Uninstall key, as Settings → Apps reads it. What an older installer kept there goes first.
Function KronvelWriteUninstallKey
  DeleteRegKey SHCTX "${KRONVEL_UNINSTALL_KEY}"
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "DisplayName" "Kronvel"
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "DisplayVersion" "${KRONVEL_VERSION}"
  WriteRegDWORD SHCTX "${KRONVEL_UNINSTALL_KEY}" "VersionMajor" ${KRONVEL_VERSION_MAJOR}
  WriteRegDWORD SHCTX "${KRONVEL_UNINSTALL_KEY}" "VersionMinor" ${KRONVEL_VERSION_MINOR}
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "Publisher" "${KRONVEL_VENDOR}"
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kronvel.exe,0"
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${KRONVEL_UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\Uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${KRONVEL_UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${KRONVEL_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KRONVEL_UNINSTALL_KEY}" "NoRepair" 1
FunctionEnd

Section "-Kronvel"
  Call KronvelPrepareFolder
  SetOutPath "$INSTDIR"
  !insertmacro KronvelInstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  Call KronvelWriteUninstallKey
  ; The Start-menu entry runs the launcher, which starts the bar in %APPDATA%\Kronvel.
  !insertmacro MUI_STARTMENU_WRITE_BEGIN Application
    CreateDirectory "$SMPROGRAMS\$StartMenuFolder"
    CreateShortCut "$SMPROGRAMS\$StartMenuFolder\Kronvel.lnk" "$INSTDIR\kronvel-launch.exe" "" \
      "$INSTDIR\kronvel.exe" 0
    CreateShortCut "$SMPROGRAMS\$StartMenuFolder\Uninstall.lnk" "$INSTDIR\Uninstall.exe"
  !insertmacro MUI_STARTMENU_WRITE_END
  ; The logon start that an uninstall of the older Kronvel took away is given back.
  ${If} $LogonStart == 1
    Call KronvelStartAtLogon
  ${EndIf}
SectionEnd

; The bars that were closed start again as the installer ends, after its last page, so that none
; comes up over it: from the files in place, or, when it stopped, from where they ran.
Function .onInstSuccess
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /restart "$PLUGINSDIR\closed.txt" "$INSTDIR\."'
FunctionEnd

Function .onInstFailed
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /restart "$PLUGINSDIR\closed.txt"'
FunctionEnd

Function un.onUninstFailed
  ExecWait '"$PLUGINSDIR\kronvel-setup-helper.exe" /restart "$PLUGINSDIR\closed.txt"'
FunctionEnd

; The uninstaller's mode is the one whose Uninstall key names its folder.
Function un.onInit
  SetShellVarContext current
  StrCpy $UserSettings "$APPDATA\Kronvel"
  StrCpy $Mode "all"
  SetShellVarContext all
  Call un.KronvelFindInstalled
  ${If} $InstalledFolder != $INSTDIR
    StrCpy $Mode "user"
    SetShellVarContext current
  ${Else}
    Call un.KronvelAdministrator
    ${If} $0 != 1
      MessageBox MB_OK|MB_ICONSTOP "Kronvel was installed for everyone who uses this computer: \
removing it takes administrator rights. Run the uninstaller as an administrator." /SD IDOK
      SetErrorLevel ${KRONVEL_NEEDS_ADMINISTRATOR}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.KronvelUnpackHelper
  StrCpy $KronvelFolders '"$INSTDIR\."'
  Call un.KronvelCloseBars
  Call un.KronvelStopLogonStart
  !insertmacro KronvelRemoveFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  !insertmacro MUI_STARTMENU_GETFOLDER Application $StartMenuFolder
  Delete "$SMPROGRAMS\$StartMenuFolder\Kronvel.lnk"
  Delete "$SMPROGRAMS\$StartMenuFolder\Uninstall.lnk"
  RMDir "$SMPROGRAMS\$StartMenuFolder"
  DeleteRegKey SHCTX "${KRONVEL_UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${KRONVEL_SETTINGS_KEY}"
  DeleteRegKey /ifempty SHCTX "${KRONVEL_VENDOR_KEY}"
SectionEnd
