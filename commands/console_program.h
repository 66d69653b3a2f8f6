// What both programs' implementations of the program interface share: the console's
// text, boxes, questions, cursor and message pump, and showing a report from a table
// of texts. A program adds its table, its settings and how it ends.
#pragma once

#include "commands/program_interface.h"

class ConsoleProgram : public ProgramInterface {
 public:
  // The row of the program's table, filled in and shown in the row's form; a problem
  // row goes through ReportProblem, a box that ends the program through EndAfterBox.
  void Report(ReportId id, std::string_view first, std::string_view second) override;
  bool Confirm(ReportId id, std::string_view first, std::string_view second) override;
  std::string Wording(ReportId id, std::string_view first, std::string_view second) override;

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text) override;
  char ReadKey() override;
  std::string ReadLine(size_t capacity) override;

  void Beep() override;
  void ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) override;
  void WarningBox(std::string_view caption, std::string_view text) override;
  void PlainBox(std::string_view caption, std::string_view text) override;
  bool Ask(Question kind, std::string_view caption, std::string_view text) override;

  void ProcessPendingMessages() override;
  void ShowWaitCursor() override;
  void ShowArrowCursor() override;

 protected:
  // The program's wording of a report.
  virtual const ReportText& TextOf(ReportId id) const = 0;
  // Called after a box of the form kBoxAndEnd; the shell goes on.
  virtual void EndAfterBox() {}
  // Sets up the command's own window for a row of the form kWindow or kOpenWindow:
  // its size and place for report `id`, its `title`, and opened at once when `open`.
  // A program without such windows has no such rows.
  virtual void SetUpWindow(ReportId /*id*/, std::string_view /*title*/, bool /*open*/) {}
};
