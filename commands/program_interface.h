// The program an engine or a command handler runs in. The copy, delete, tree, DIR,
// text and attribute code is shared by the shell and the executor; what differs
// between the two programs is behind this interface, which every engine and handler
// is handed (as ninja hands its builder a DiskInterface, and fish a built-in its
// io_streams_t). No engine reaches a process-wide record or the console for these.
//
// The shell's implementation (shell/shell_program.h) writes console lines and reads
// the shell's settings record. The executor's implementation is meant to differ so:
//   - Report: its own table of texts (boxes where the shell writes lines);
//     ReportTwoLines shows a box of the two parts, ReportProblem an "ERROR" box
//     followed by the end of the program, which it does by throwing or calling its
//     ending routine from inside the call; the engines never continue after it.
//   - SettingsPath: the settings file is located the first time this is called, not
//     at start-up.
//   - Settings().ConfirmOverwrites: taken from the program's arguments.
//   - Write, WriteLine, Announce: the first text opens its own console window (the
//     small progress window of the copy commands, the listing window of SEEK and DIR),
//     set up by the executor's handler before it calls the engine.
//   - ProcessPendingMessages, the cursor and the questions: as the console provides
//     them, since both programs have the same console and message boxes.
// A test hands the engines a recording implementation (tests/support) that keeps every
// line, report, box and question, answers from a script and needs no console.
#pragma once

#include <string>
#include <string_view>

#include "commands/copy_variant.h"
#include "commands/report_id.h"

// What a typed line holds unless a command says otherwise.
inline constexpr size_t kTypedLineCapacity = 128;

// The switches a command reads from its program.
struct CommandSettings {
  bool ConfirmOverwrites = false;  // the copy engine asks before overwriting
  bool BatchRunning = false;       // a batch file is running (some reports stay silent)
  bool WideListing = false;        // DIR wide format; cleared before every command
  // The flavour of the single-file copy under COPY, MOVE and PRINT.
  CopyVariant FileCopy = kConsoleCopy;
};

// Which Yes/No box a question is: owned by the focus window, system-modal, or the
// plain box without the custom controls.
enum class Question { kYesNo, kSystemModal, kPlain };

// The icon of a box; the values are the message-box flags.
enum class BoxIcon : unsigned {
  kNone = 0,
  kStop = 0x10,
  kExclamation = 0x30,
  kInformation = 0x40,
};

class ProgramInterface {
 public:
  virtual ~ProgramInterface() = default;

  // --- How a report is made.
  // A report whose wording or form is the program's own: the program looks `id` up in
  // its table and fills in `first` and `second` (the names the report is about).
  virtual void Report(ReportId id, std::string_view first = {}, std::string_view second = {}) = 0;
  // A question whose wording is the program's own, from the same table; true for Yes.
  virtual bool Confirm(ReportId id, std::string_view first = {}, std::string_view second = {}) = 0;
  // The program's wording of a piece of text (a row of the form kPiece) that a report
  // is built from, filled in as Report fills a row in.
  virtual std::string Wording(ReportId id, std::string_view first = {},
                              std::string_view second = {}) = 0;
  // A report of two parts with the same wording in both programs: two console lines
  // in the shell, a box captioned `first` with the given icon in the executor.
  virtual void ReportTwoLines(std::string_view first, std::string_view second,
                              BoxIcon icon = BoxIcon::kExclamation) = 0;
  // A problem that ends the command: a console line after a beep in the shell; an
  // "ERROR" box and the end of the program in the executor.
  virtual void ReportProblem(std::string_view text) = 0;

  // --- Text of a command: listings, progress lines, page prompts, typed lines.
  virtual void Write(std::string_view text) = 0;
  virtual void WriteLine(std::string_view text) = 0;
  virtual char ReadKey() = 0;
  virtual std::string ReadLine(size_t capacity) = 0;

  // --- Boxes and questions; only Yes counts as consent.
  virtual void Beep() = 0;
  virtual void ShowBox(std::string_view caption, std::string_view text, BoxIcon icon) = 0;
  // The owned box with the exclamation icon.
  virtual void WarningBox(std::string_view caption, std::string_view text) = 0;
  // The box without the custom controls and without an icon.
  virtual void PlainBox(std::string_view caption, std::string_view text) = 0;
  virtual bool Ask(Question kind, std::string_view caption, std::string_view text) = 0;

  // --- Settings.
  virtual CommandSettings& Settings() = 0;
  // The full name of the settings file, located when first needed.
  virtual const std::string& SettingsPath() = 0;

  // --- Progress and announce points.
  // The "Copying ..." or "Printing ..." line of a copy (`print` for the latter).
  virtual void Announce(std::string_view line, bool print) = 0;
  // Lets the windows repaint during a long file operation; typed keys are dropped.
  virtual void ProcessPendingMessages() = 0;
  virtual void ShowWaitCursor() = 0;
  virtual void ShowArrowCursor() = 0;
};

// The hourglass for a scope; the arrow comes back on every way out.
class WaitCursorScope {
 public:
  explicit WaitCursorScope(ProgramInterface& program) : program_(program) {
    program_.ShowWaitCursor();
  }
  ~WaitCursorScope() { program_.ShowArrowCursor(); }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;

 private:
  ProgramInterface& program_;
};
