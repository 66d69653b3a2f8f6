// The shell's side of the program interface: reports are console lines (two-line
// reports and problems as WriteTwoLines and ReportLine write them), boxes and
// questions are the console's, and the settings are the shell's record, located at
// start-up. Its report texts are the table in shell_reports.cc.
#pragma once

#include <string>

#include "commands/program_interface.h"

class ShellProgram final : public ProgramInterface {
 public:
  // Reads and changes `settings`; `settings_path` is the settings file's full name,
  // which ALIAS may change while the shell runs.
  ShellProgram(CommandSettings& settings, const std::string& settings_path)
      : settings_(settings), settings_path_(settings_path) {}

  void Report(ReportId id, std::string_view first, std::string_view second) override;
  bool Confirm(ReportId id, std::string_view first, std::string_view second) override;
  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon icon) override;
  void ReportProblem(std::string_view text) override;

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text) override;
  char ReadKey() override;
  std::string ReadLine(size_t capacity) override;

  void Beep() override;
  void ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) override;
  void WarningBox(std::string_view caption, std::string_view text) override;
  bool Ask(Question kind, std::string_view caption, std::string_view text) override;

  CommandSettings& Settings() override { return settings_; }
  const std::string& SettingsPath() override { return settings_path_; }

  void Announce(std::string_view line, bool print) override;
  void ProcessPendingMessages() override;
  void ShowWaitCursor() override;
  void ShowArrowCursor() override;

 private:
  CommandSettings& settings_;
  const std::string& settings_path_;
};

// The shell's wording of a report.
const ReportText& ShellReportText(ReportId id);
