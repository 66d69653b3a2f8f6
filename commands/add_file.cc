// ADD, CAT, CONCAT, CONCANTENATE: one file appended to the end of another.
#include <algorithm>
#include <string>
#include <vector>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/text_commands.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"

namespace {
constexpr size_t kAppendBufferSize = 32768;

// Copies `from` onto the end of `to`. A regular file is copied up to the size it had
// when it was opened: when both names reach the same host file (through two drives,
// say) the copy would otherwise chase its own growth until the disk is full.
bool CopyToEnd(ProgramInterface& program, DosFile& from, DosFile& to, AppendPumping pumping) {
  uint64_t end_of_target = 0;
  if (to.Size(end_of_target) != kDosOk || to.Seek(end_of_target) != kDosOk) return false;
  uint64_t limit = 0;
  if (from.IsDevice() || from.Size(limit) != kDosOk) limit = 0;  // 0: read to the end
  std::vector<char> buffer(kAppendBufferSize);
  uint64_t copied = 0;
  for (;;) {
    size_t wanted = buffer.size();
    if (limit > 0) {
      if (copied >= limit) return true;
      wanted = static_cast<size_t>(std::min<uint64_t>(wanted, limit - copied));
    }
    const bool pump = pumping == AppendPumping::kAroundEveryBlock;
    if (pump) program.ProcessPendingMessages();
    size_t got = 0;
    if (from.Read(buffer.data(), wanted, got) != kDosOk) return false;
    if (got == 0) return true;
    if (pump) program.ProcessPendingMessages();
    size_t written = 0;
    if (to.Write(buffer.data(), got, written) != kDosOk || written != got) return false;
    copied += got;
  }
}
}  // namespace

void AppendFile(ProgramInterface& program, std::string_view to_add, std::string_view add_to,
                AppendPumping pumping) {
  std::string a = Limit(to_add, kCommandLineMax);
  std::string b = Limit(add_to, kCommandLineMax);
  if (HasWildcards(a) || HasWildcards(b)) {
    program.ReportProblem("Do not use Wild Cards!");
    return;
  }
  if (Trim(a).empty() || Trim(b).empty()) {
    program.ReportProblem("Insufficient number of parameters!");
    return;
  }
  if (!FileExists(a)) {
    program.ReportProblem("I cannot find " + a);
    return;
  }
  if (!FileExists(b)) {
    program.ReportProblem("I cannot find " + b);
    return;
  }
  // Two spellings of one file ("A.TXT" and "C:\A.TXT"), a link or a hard link to it
  // are the same file.
  if (DosFullName(a) == DosFullName(b) || DosSameFile(a, b)) {
    program.ReportProblem("I cannot add a file to itself!");
    return;
  }
  DosFile from;
  if (from.Open(a) != kDosOk) {
    program.ReportProblem("I cannot open " + a + "!");
    return;
  }
  DosFile to;
  if (to.Open(b) != kDosOk) {
    program.ReportProblem("I cannot open " + b + "!");
    return;
  }
  program.Write("Working ... ");
  if (!CopyToEnd(program, from, to, pumping)) program.Report(ReportId::kAddTransferError);
  // Both files close here; there is no success message, the next prompt ends the line.
}

void AddCommand(ProgramInterface& program, std::string_view rest) {
  if (Trim(rest).empty()) {
    program.Beep();
    program.WriteLine("ADD/CAT/CONCAT");
    program.WriteLine("Syntax = ADD <File to Add> <File to Add To>");
    program.WriteLine("e.g.     ADD MYFILE1.DOC MYFILE2.DOC");
    return;
  }
  std::string a, b;
  SplitVerb(rest, a, b);
  if (a == b) {
    program.ReportProblem("I cannot add a file to itself!");
    return;
  }
  AppendFile(program, a, b, AppendPumping::kAroundEveryBlock);
}
