; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: per machine, silent with /S, over an older version or an MSI install;
; makensis gets VERSION, PUBLISHER, COPYRIGHT, SIZE (in KiB), STAGE (the folder to install), FILES
; (its install lines), REMOVE (its Delete lines), ICON and OUTFILE from scripts/windows-build.
; Exit codes, as deployment tools read them: 0 done; 3010 done once Windows restarts (a file
; something else held); 1618 Tonavik is running, nothing changed, try again later; 1638 a newer
; version is installed (/ALLOWDOWNGRADE installs all the same); 1602 cancelled by the user; 1603
; failed; any other code is that of msiexec removing an MSI install.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestSupportedOS Win10
ManifestDPIAware true
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tonavik"
; Where the MSI keeps its ProductCode and version.
!define MSI_KEY "Software\Tonavik"
; Held by every running Tonavik, in every session.
!define RUNNING "Global\dk.tonavik.Tonavik"

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh

Name "Tonavik"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Tonavik"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow
AllowSkipFiles off

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; English first: the language of a Windows whose own this setup does not speak.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Danish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Swedish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Norwegian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\NorwegianNynorsk.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Finnish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Icelandic.nlf"
!include "${__FILEDIR__}/windows-installer-texts.nsh"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Tonavik"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Tonavik Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; Until no Tonavik runs: silently nothing can be asked, so nothing is changed and the tool retries.
!macro UntilClosed un
Function ${un}UntilClosed
  again:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING}") p .r0 ?e'
  Pop $1
  ; Another user's copy may refuse to be opened, which also says that it runs.
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
  ${ElseIf} $1 <> 5
    Return
  ${EndIf}
  SetErrorLevel 1618
  IfSilent 0 +2
    Quit
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(TonavikRuns)" IDOK again
  SetErrorLevel 1602
  Quit
FunctionEnd
!macroend
!insertmacro UntilClosed ""
!insertmacro UntilClosed "un."

Function .onInit
  SetRegView 64
  ; Whatever stops the setup before it ends well says so.
  SetErrorLevel 1603
  Call UntilClosed
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLOWDOWNGRADE" $R1
  ${If} ${Errors}
    ReadRegStr $1 HKLM "${KEY}" "DisplayVersion"
    ${If} $1 == ""
      ReadRegStr $1 HKLM "${MSI_KEY}" "Version"
    ${EndIf}
    ${If} $1 != ""
      ${VersionCompare} "${VERSION}" $1 $2
      ${If} $2 = 2
        SetErrorLevel 1638
        MessageBox MB_OK|MB_ICONINFORMATION "$(NewerInstalled)" /SD IDOK
        Quit
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onUserAbort
  SetErrorLevel 1602
FunctionEnd

Function un.onInit
  SetRegView 64
  SetErrorLevel 1603
  Call un.UntilClosed
FunctionEnd

Function un.onUserAbort
  SetErrorLevel 1602
FunctionEnd

Section
  SetShellVarContext all
  ; An MSI install of Tonavik goes first, so that Apps shows one Tonavik.
  ReadRegStr $0 HKLM "${MSI_KEY}" "ProductCode"
  ${If} $0 != ""
    ExecWait '"$SYSDIR\msiexec.exe" /x $0 /qn /norestart' $1
    ; 1605: that product is not installed any more.
    ${If} $1 = 3010
      SetRebootFlag true
    ${ElseIf} $1 <> 0
    ${AndIf} $1 <> 1605
      SetErrorLevel $1
      MessageBox MB_OK|MB_ICONSTOP "$(MsiNotRemoved)" /SD IDOK
      Quit
    ${EndIf}
  ${EndIf}
  ; An older version takes its own files away first, so none of them stays behind.
  ReadRegStr $0 HKLM "${KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ; Run from a copy, so that it can take its own file away like any other.
    InitPluginsDir
    CopyFiles /SILENT "$0\uninstall.exe" "$PLUGINSDIR\uninstall.exe"
    ExecWait '"$PLUGINSDIR\uninstall.exe" /S _?=$0' $1
    Delete "$PLUGINSDIR\uninstall.exe"
    ${If} $1 = 1618
      SetErrorLevel 1618
      Quit
    ${ElseIf} $1 = 3010
      SetRebootFlag true
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
  ; Each file goes in under a new name and then takes the old one's place, at the next restart
  ; where something else holds the old one.
!include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Tonavik.lnk" "$INSTDIR\tonavik.exe" "" "$INSTDIR\tonavik.exe" 0
  ; Only now that every file is there or waits for the restart.
  WriteRegStr HKLM "${KEY}" "DisplayName" "Tonavik"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\tonavik.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; Waits until the files, the key and the shortcut are gone.
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE}
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
  SetErrorLevel 0
  ${If} ${RebootFlag}
    SetErrorLevel 3010
    MessageBox MB_OK|MB_ICONINFORMATION "$(RestartToInstall)" /SD IDOK
  ${EndIf}
SectionEnd

Section Uninstall
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tonavik.lnk"
!include "${REMOVE}"
  DeleteRegKey HKLM "${KEY}"
  ; Run in its own folder (_?=), the uninstaller cannot delete itself: it moves into the temporary
  ; folder and goes from there at the next restart, so that its folder goes now, and an install
  ; before that restart keeps its own uninstaller. Moved first, as Wine deletes a running program
  ; by its name once it ends, whatever then has that name.
  GetTempFileName $R0
  Delete $R0
  Rename "$INSTDIR\uninstall.exe" $R0
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    StrCpy $R0 "$INSTDIR\uninstall.exe"
  ${EndIf}
  Delete $R0
  ${If} ${FileExists} $R0
    System::Call 'kernel32::MoveFileExW(w "$R0", p 0, i 4)'
  ${EndIf}
  ; Nor can a folder go that is the process's working folder.
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR"
    System::Call 'kernel32::MoveFileExW(w "$INSTDIR", p 0, i 4)'
  ${EndIf}
  SetErrorLevel 0
  ${If} ${RebootFlag}
    SetErrorLevel 3010
    MessageBox MB_OK|MB_ICONINFORMATION "$(RestartToRemove)" /SD IDOK
  ${EndIf}
SectionEnd
