// COLOR, GETCOLORS, WINSHELL, WINRUN, WINLOAD and BACKUPTHEINIS: the console colours
// in NUV.INI, the Windows shell in SYSTEM.INI, the programs WIN.INI starts, and the
// backups of WIN.INI and SYSTEM.INI. Also the reads of the settings that the shell
// takes at start and again on UPDATE, so that both follow one rule.
#pragma once

#include <string>
#include <string_view>

#include "commands/program_interface.h"

void SetColours(ProgramInterface& program, std::string_view rest);  // COLOR, SETCOLOR
void ShowColours(ProgramInterface& program);                        // GETCOLOR, GETCOLORS
// WINSHELL: shows `shell_name` (the shell held by the program) or, with a rest,
// makes the rest the Windows shell in SYSTEM.INI and in `shell_name`.
void WinShellCommand(ProgramInterface& program, std::string_view rest, std::string& shell_name);
// WINRUN, WINLOAD: shows or changes the key "RUN" or "LOAD" of WIN.INI [windows];
// a rest beginning with "+" adds to the list, "NIL" empties it.
void EditWinIniKey(ProgramInterface& program, std::string_view key_name, std::string_view rest);
// BACKUPTHEINIS, BACKINI: WIN.NUV and SYSTEM.NUV move to WIN2.NUV and SYSTEM2.NUV,
// and WIN.INI and SYSTEM.INI are copied to WIN.NUV and SYSTEM.NUV.
void BackUpIniFiles(ProgramInterface& program);

// NUV-PROMPT of section [NUV], "$p$g" when it is blank; the value itself untrimmed.
[[nodiscard]] std::string ReadPromptSetting(std::string_view settings_path);
// CONFIRM-OVERWRITES: on when its first character is "1".
[[nodiscard]] bool ReadConfirmOverwritesSetting(std::string_view settings_path);
// SAVE-DESKTOP: its first character ("1" on).
[[nodiscard]] std::string ReadSaveDesktopSetting(std::string_view settings_path);
// SYSTEM.INI [boot] shell=, trimmed, upper case, at most 60 characters.
[[nodiscard]] std::string ReadShellNameSetting();
