// NUVRUN's side of the program interface: reports are message boxes from the table in
// executor_reports.cc, a problem is an "ERROR" box and the end of the program, the
// settings file is located the first time a command needs it, and the overwrite
// question follows the caller's confirm flag. Console text goes to the window the
// command has set up; it opens on the first line written.
#pragma once

#include <string>

#include "commands/console_program.h"
#include "executor/executor_state.h"

class ExecutorProgram final : public ConsoleProgram {
 public:
  explicit ExecutorProgram(ExecutorState& state);

  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon icon) override;
  [[noreturn]] void ReportProblem(std::string_view text) override;
  CommandSettings& Settings() override { return settings_; }
  const std::string& SettingsPath() override;
  void Announce(std::string_view line, bool print) override;

 protected:
  const ReportText& TextOf(ReportId id) const override;
  [[noreturn]] void EndAfterBox() override;
  void SetUpWindow(ReportId id, std::string_view title, bool open) override;

 private:
  ExecutorState& state_;
  CommandSettings settings_;
};

// The executor's wording of a report.
const ReportText& ExecutorReportText(ReportId id);
