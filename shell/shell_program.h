// The shell's side of the program interface: reports are console lines (two-line
// reports and problems as WriteTwoLines and ReportLine write them), boxes and
// questions are the console's, and the settings are the shell's record, located at
// start-up. Its report texts are the table in shell_reports.cc.
#pragma once

#include <string>

#include "commands/console_program.h"

class ShellProgram final : public ConsoleProgram {
 public:
  // Reads and changes `settings`; `settings_path` is the settings file's full name,
  // which ALIAS may change while the shell runs.
  ShellProgram(CommandSettings& settings, const std::string& settings_path)
      : settings_(settings), settings_path_(settings_path) {}

  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon icon) override;
  void ReportProblem(std::string_view text) override;
  CommandSettings& Settings() override { return settings_; }
  const std::string& SettingsPath() override { return settings_path_; }
  void Announce(std::string_view line, bool print) override;

 protected:
  const ReportText& TextOf(ReportId id) const override;

 private:
  CommandSettings& settings_;
  const std::string& settings_path_;
};

// The shell's wording of a report.
const ReportText& ShellReportText(ReportId id);
