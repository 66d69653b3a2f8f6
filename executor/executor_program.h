// NUVRUN's side of the program interface: reports are message boxes from the table in
// executor_reports.cc, a problem is an "ERROR" box and the end of the program, the
// settings file is located the first time a command needs it, and the overwrite
// question follows the caller's confirm flag. Console text goes to the window the
// command has set up; it opens on the first line written.
#pragma once

#include <string>

#include "commands/program_interface.h"
#include "executor/executor_state.h"

class ExecutorProgram final : public ProgramInterface {
 public:
  explicit ExecutorProgram(ExecutorState& state);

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
  const std::string& SettingsPath() override;

  void Announce(std::string_view line, bool print) override;
  void ProcessPendingMessages() override;
  void ShowWaitCursor() override;
  void ShowArrowCursor() override;

 private:
  ExecutorState& state_;
  CommandSettings settings_;
};

// The executor's wording of a report.
const ReportText& ExecutorReportText(ReportId id);
