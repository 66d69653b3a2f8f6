// The settings file NUV.INI: the key scanner ReadSetting and the rules that find it.
#pragma once

#include <string>
#include <string_view>

// The value of the first line anywhere in `file` whose first word is `key`, upper
// case, at most 79 characters; "" when the key or the file is missing. The file is
// the Windows directory's copy when it exists, else FindOnPath of the name.
std::string ReadSetting(std::string_view key, std::string_view file);
// The first character of ReadSetting, or "".
std::string ReadSwitchSetting(std::string_view key, std::string_view file);

// The program's directory + "NUV.INI" when it exists, else FindOnPath("NUV.INI"),
// else "" (the colour scheme's rule).
std::string FindColourSettingsFile();
// "NUV.INI" of the current directory, else FindOnPath, else the program's directory
// + "NUV.INI" whether it exists or not (the shell's rule).
std::string FindShellSettingsFile();
