// A program interface for tests of the engines: it keeps every report, line, box and
// question the engine makes, answers the questions and key waits from a script, and
// never touches the console.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "commands/program_interface.h"

namespace test_support {

struct RecordedReport {
  ReportId id;
  std::string first;
  std::string second;
  bool operator==(const RecordedReport&) const = default;
};

class RecordingProgram final : public ProgramInterface {
 public:
  // --- What the engine did.
  std::vector<RecordedReport> reports;    // Report and Confirm, in order
  std::vector<std::string> questions;     // "modal|caption|text" of each Ask
  std::vector<std::string> boxes;         // "caption|text" of ShowBox and WarningBox
  std::vector<std::string> two_lines;     // "first|second" of ReportTwoLines
  std::vector<std::string> problems;      // ReportProblem texts
  std::vector<std::string> announced;     // Announce lines
  std::string text;                       // Write and WriteLine ("\n" after a line)
  int beeps = 0;
  int pumps = 0;                          // ProcessPendingMessages calls
  int wait_cursor_depth = 0;              // wait cursors shown and not yet taken back

  // --- The script.
  std::deque<bool> answers;  // for Ask and Confirm; No when it runs out
  std::string keys;          // for ReadKey; ESC when it runs out
  CommandSettings settings;
  std::string settings_path = "C:\\NUV\\NUV.INI";
  std::map<ReportId, std::string> wordings;  // for Wording; "" when not given

  void Report(ReportId id, std::string_view first, std::string_view second) override {
    reports.push_back({id, std::string(first), std::string(second)});
  }
  bool Confirm(ReportId id, std::string_view first, std::string_view second) override {
    reports.push_back({id, std::string(first), std::string(second)});
    return NextAnswer();
  }
  std::string Wording(ReportId id, std::string_view, std::string_view) override {
    const auto found = wordings.find(id);
    return found == wordings.end() ? std::string() : found->second;
  }
  void ReportTwoLines(std::string_view first, std::string_view second, BoxIcon) override {
    two_lines.push_back(std::string(first) + "|" + std::string(second));
  }
  void ReportProblem(std::string_view problem) override { problems.emplace_back(problem); }

  void Write(std::string_view written) override { text += written; }
  void WriteLine(std::string_view line) override {
    text += line;
    text += '\n';
  }
  char ReadKey() override {
    if (keys.empty()) return 27;
    const char key = keys.front();
    keys.erase(0, 1);
    return key;
  }
  std::string ReadLine(size_t) override { return "."; }

  void Beep() override { ++beeps; }
  void ShowBox(std::string_view caption, std::string_view box_text, BoxIcon) override {
    boxes.push_back(std::string(caption) + "|" + std::string(box_text));
  }
  void WarningBox(std::string_view caption, std::string_view box_text) override {
    boxes.push_back(std::string(caption) + "|" + std::string(box_text));
  }
  void PlainBox(std::string_view caption, std::string_view box_text) override {
    boxes.push_back(std::string(caption) + "|" + std::string(box_text));
  }
  bool Ask(Question kind, std::string_view caption, std::string_view question) override {
    const char* how = kind == Question::kSystemModal ? "modal" : kind == Question::kPlain ? "plain" : "owned";
    questions.push_back(std::string(how) + "|" + std::string(caption) + "|" +
                        std::string(question));
    return NextAnswer();
  }

  CommandSettings& Settings() override { return settings; }
  const std::string& SettingsPath() override { return settings_path; }

  void Announce(std::string_view line, bool print) override {
    announced.push_back(std::string(print ? "print " : "copy ") + std::string(line));
  }
  void ProcessPendingMessages() override { ++pumps; }
  void ShowWaitCursor() override { ++wait_cursor_depth; }
  void ShowArrowCursor() override { wait_cursor_depth = 0; }

 private:
  bool NextAnswer() {
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace test_support
