; Chirovel's Windows installer: a per-user install that needs no administrator, with a
; Start-menu shortcut, an entry in the user's Apps list and an uninstaller.
; makensis -DVERSION=1.15 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe> -DFILES=<files.nsh>
;          -DUNFILES=<unfiles.nsh> -DICON=<chirovel.ico> chirovel.nsi
; A 64-bit installer for a 64-bit program; it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; A file that cannot be written stops the install: never an install with old files left among
; the new ones.
AllowSkipFiles off

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define NAME "Chirovel"
!define PUBLISHER "Starloom Softwares"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Chirovel"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\chirovel.exe"
!insertmacro MUI_PAGE_WELCOME
; The folder chosen may hold a Chirovel that runs.
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CloseChirovel
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program's own languages; the installer speaks the one Windows shows.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Hindi"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!include "${__FILEDIR__}/messages.nsh"

; The lock a running Chirovel holds in the local application-data folder, and the one older
; versions held in the user's folder.
!define LOCK_FOLDER "$LOCALAPPDATA\chirovel"
!define OLD_LOCK "$PROFILE\chirovel.lock"

!macro CLOSE_CHIROVEL UN
; Windows refuses to open the file of a running program for writing, whichever version runs
; and from whatever start: that is exactly what would make the install fail half way. Until
; it is closed the user is asked to close it; a silent run ends at once with exit code 2 and
; nothing changed.
Function ${UN}CloseChirovel
  retry:
    IfFileExists "$INSTDIR\chirovel.exe" 0 closed
    ClearErrors
    FileOpen $0 "$INSTDIR\chirovel.exe" a
    IfErrors running
    FileClose $0
    Goto closed
  running:
    IfSilent stop
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CHIROVEL_RUNNING)" IDRETRY retry
  stop:
    SetErrorLevel 2
    Quit
  closed:
FunctionEnd
!macroend
!insertmacro CLOSE_CHIROVEL ""
!insertmacro CLOSE_CHIROVEL "un."

Function .onInit
  SetShellVarContext current
  Call CloseChirovel
FunctionEnd

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVE-UNINSTALLER" $R1
  IfErrors uninstall
  Call un.RemoveUninstaller
  uninstall:
  Call un.CloseChirovel
FunctionEnd

; The copy the uninstaller started in place hands its own file and folder to (see the Uninstall
; section): once that uninstaller has ended, its file can go, and then the folder. Given a minute,
; as long as only a hung uninstaller would take to end.
Function un.RemoveUninstaller
  StrCpy $R2 0
  again:
    Delete "$INSTDIR\uninstall.exe"
    IfFileExists "$INSTDIR\uninstall.exe" 0 removed
    IntOp $R2 $R2 + 1
    IntCmp $R2 600 removed
    Sleep 100
    Goto again
  removed:
  RMDir "$INSTDIR"
  Quit
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  ; Left by an older version that was killed; the one running now was closed above.
  Delete "${OLD_LOCK}"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\chirovel.exe" "" "$INSTDIR\chirovel.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\chirovel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; In place (_?=), so that whoever runs it learns from its exit status whether it uninstalled:
  ; 0, or 2 when a running Chirovel refused it. Started without _?=, an uninstaller copies
  ; itself to the temporary folder, starts the copy and ends with 0 before the copy decides.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Removes exactly the files the installer put there, then the folders if nothing else is in
; them, and the lock a killed Chirovel left. The date the program keeps under
; Software\chirovel stays, as settings do on Windows.
Section "Uninstall"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Run in place, the uninstaller cannot delete its own file while it runs: a copy of it in the
  ; temporary folder removes that file and the folder once this one has ended. The copy stays
  ; there, as the one an uninstaller started without _?= leaves.
  IfFileExists "$INSTDIR\uninstall.exe" 0 +5
    GetTempFileName $0
    Delete $0
    CopyFiles /SILENT "$EXEPATH" "$0.exe"
    Exec '"$0.exe" /S /REMOVE-UNINSTALLER _?=$INSTDIR'
  RMDir "$INSTDIR"
  Delete "${LOCK_FOLDER}\chirovel.lock"
  RMDir "${LOCK_FOLDER}"
  Delete "${OLD_LOCK}"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
