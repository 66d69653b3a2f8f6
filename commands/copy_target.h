// How the copy engine settles its source and target before any file is opened:
// printer targets, directory targets, directory aliases, appended names, the
// same-file refusal and the free-space rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/copy_variant.h"
#include "commands/program_interface.h"

struct CopyPlan {
  std::string source;  // full path of the source
  std::string target;  // full path of the target, or the printer device name
  bool print = false;
};

// Settles `plan` from the names as given; reports the problem and returns false
// when the copy cannot go ahead. The current drive and directory are as before.
[[nodiscard]] bool PlanCopy(ProgramInterface& program, const CopyVariant& variant, std::string_view source,
              std::string_view target, CopyPlan& plan);

// The printer device a target names ("LPT1".."LPT4", "PRN"), or "" when the target
// is an ordinary name. The whole target counts: "LPT1:" is a file name.
std::string PrinterDeviceOf(std::string_view target);

// The free bytes needed to copy a source of `source_size` over a target of
// `target_size` (0 when there is none).
int64_t SpaceNeededForCopy(uint64_t source_size, uint64_t target_size);

// The full size of a file, 0 when there is none.
uint64_t FileSizeFull(std::string_view name);
