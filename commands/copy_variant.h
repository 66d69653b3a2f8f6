// The two flavours of the copy engine: the console copy of the shell's commands and
// the boxed copy of the tree engine. They run one algorithm and differ only in these
// points.
#pragma once

#include <cstddef>

struct CopyVariant {
  bool console_reports;           // console lines; message boxes otherwise
  bool directory_target_named;    // a directory target gets the source's name at once
  bool directory_alias_target;    // an unknown target is tried as a directory alias
  bool asks_before_overwrite;     // honours ConfirmOverwrites
  bool source_always_read_only;   // else read-only only for a ReadOnly source
  bool prepares_printer_target;   // Archive-only attributes also for a printer device
  bool announces;                 // "Copying ..." / "Printing ..." lines
  size_t buffer_size;
  bool pumps_before_read;         // ProcessPendingMessages also before each read
  bool error_seen_at_source_close;
};

inline constexpr CopyVariant kConsoleCopy{
    .console_reports = true,
    .directory_target_named = false,
    .directory_alias_target = true,
    .asks_before_overwrite = true,
    .source_always_read_only = true,
    .prepares_printer_target = true,
    .announces = true,
    .buffer_size = 32768,
    .pumps_before_read = true,
    .error_seen_at_source_close = false,
};

inline constexpr CopyVariant kBoxedCopy{
    .console_reports = false,
    .directory_target_named = true,
    .directory_alias_target = false,
    .asks_before_overwrite = false,
    .source_always_read_only = false,
    .prepares_printer_target = false,
    .announces = false,
    .buffer_size = 16384,
    .pumps_before_read = false,
    .error_seen_at_source_close = true,
};
