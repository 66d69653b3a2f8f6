// ABOUT, MEM, SET, FREE and WHO: reports on the program and the machine. None of
// them changes anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/program_interface.h"

// The program and its version, as the window title and the About box show them.
inline constexpr std::string_view kProgramTitle = "NUV  v6.30  - \"HOX\" Edition";
// The caption of the credits box (WHO, YOU, ME) and its text.
inline constexpr std::string_view kCreditsCaption = "Windows/Win-OS2 Command Line Processor";
[[nodiscard]] std::string CreditsText();

// What the running program found out about Windows and DOS at its start.
struct SystemFacts {
  std::string windows_name = "Windows";  // or "Win-OS/2"
  std::string windows_version_text;      // "3.10"
  std::string dos_version_text;          // "6.22"
  bool is_windows31 = false;
};

// "Enhanced Mode", "Standard Mode" or "Real Mode" for the flags of GetWinFlags.
[[nodiscard]] std::string WindowsModeText(uint32_t win_flags);
// Free system resources as a percentage text ("87%").
[[nodiscard]] std::string FreeResourcesText(const SystemFacts& facts);
// The line FREE reports for a drive or path (empty: the current drive), e.g.
// "3932160 Bytes (3.75Mb) Free on Drive C"; a drive that does not exist gives -1
// bytes.
[[nodiscard]] std::string FreeSpaceText(std::string_view where);
// The same line for a figure already read: "1048576 Bytes (1.00Mb) Free on Drive C".
[[nodiscard]] std::string FreeSpaceLine(int64_t bytes, char drive_letter);

void ShowAboutBox(ProgramInterface& program, const SystemFacts& facts);  // ABOUT, ID, VER
void ShowMemory(ProgramInterface& program, const SystemFacts& facts);  // MEM
// SET, ENV: the environment and the settings in force. `prompt` and `home_directory`
// are the running program's.
void ShowEnvironment(ProgramInterface& program, std::string_view prompt,
                     std::string_view home_directory);
void FreeCommand(ProgramInterface& program, std::string_view rest);  // FREE
void ShowCredits(ProgramInterface& program);  // WHO, YOU, ME
