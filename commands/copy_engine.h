// The copy and delete engines under every command that copies, prints or deletes.
// Each is handed the program it runs in: its questions, reports and progress go
// there.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands/copy_variant.h"
#include "commands/program_interface.h"

// The console variant: reports through the program, honours ConfirmOverwrites,
// announces the copy when `announce` (a print is always announced). True when the file
// was copied or printed.
[[nodiscard]] bool CopyOneFile(ProgramInterface& program, std::string_view source, std::string_view target,
                 bool announce);
// Another program's flavour of the single-file copy (the executor's kExecutorCopy),
// always announced. True when the file was copied or printed.
[[nodiscard]] bool CopyFileWithVariant(ProgramInterface& program, const CopyVariant& variant,
                         std::string_view source, std::string_view target);
// The box variant used by the tree engine: 1 when the file was copied, else 0.
[[nodiscard]] uint16_t CopyFileBoxed(ProgramInterface& program, std::string_view source, std::string_view target);
// One DeleteMatchingFiles run: whether it asks about protected files, and how many
// files it has deleted.
struct DeleteRun {
  bool confirm = false;
  uint16_t count = 0;
};

// Deletes every file matching `pattern`; `confirm` enables the "*.*" question and the
// question for protected files. Returns the count deleted.
[[nodiscard]] uint16_t DeleteMatchingFiles(ProgramInterface& program, std::string_view pattern, bool confirm);
// Deletes one file as part of `run`: asks about a protected file when the run
// confirms, and counts the deletion. False when the file stays.
[[nodiscard]] bool DeleteOneFile(ProgramInterface& program, DeleteRun& run, std::string_view name);
