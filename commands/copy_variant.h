// The flavours of the single-file copy engine: the shell's console copy, the boxed
// copy of the tree engine, and the executor's copy. They run one algorithm and differ
// only in these points; a program that needs another flavour adds a row.
#pragma once

#include <cstddef>

// Where the engine's problems go: through the program's own table of reports (console
// lines in the shell, boxes in the executor), or the boxes every program shows alike.
enum class CopyReports { kThroughProgram, kSharedBoxes };
// A target that is an existing directory: the engine's later step appends the
// source's name, or the name is appended at once.
enum class DirectoryTarget { kNameAppendedLater, kNameAppendedAtOnce };
// A target that is no directory may name a directory alias of the settings file.
enum class AliasTarget { kLookedUp, kNotLookedUp };
enum class OverwriteQuestion { kWhenConfirmOverwrites, kNever };
// How the source is opened: read-only always, or read-only only when it is marked so
// (otherwise with the program's current access mode).
enum class SourceAccess { kAlwaysReadOnly, kReadOnlyWhenMarked };
// Whether a printer target also gets the Archive-only attributes before it is opened.
enum class PrinterTarget { kPrepared, kLeftAlone };
enum class CopyAnnounce { kAnnounced, kSilent };
// When pending window messages are processed during the transfer.
enum class TransferPumping { kAroundEveryBlock, kAfterReadAndWrite };
// When a read or write error of the transfer loop is noticed.
enum class TransferErrorSeen { kAfterLoop, kAtSourceClose };

struct CopyVariant {
  CopyReports reports;
  DirectoryTarget directory_target;
  AliasTarget alias_target;
  OverwriteQuestion overwrite_question;
  SourceAccess source_access;
  PrinterTarget printer_target;
  CopyAnnounce announce;
  size_t buffer_size;
  TransferPumping pumping;
  TransferErrorSeen error_seen;
};

inline constexpr CopyVariant kConsoleCopy{
    .reports = CopyReports::kThroughProgram,
    .directory_target = DirectoryTarget::kNameAppendedLater,
    .alias_target = AliasTarget::kLookedUp,
    .overwrite_question = OverwriteQuestion::kWhenConfirmOverwrites,
    .source_access = SourceAccess::kAlwaysReadOnly,
    .printer_target = PrinterTarget::kPrepared,
    .announce = CopyAnnounce::kAnnounced,
    .buffer_size = 32768,
    .pumping = TransferPumping::kAroundEveryBlock,
    .error_seen = TransferErrorSeen::kAfterLoop,
};

inline constexpr CopyVariant kBoxedCopy{
    .reports = CopyReports::kSharedBoxes,
    .directory_target = DirectoryTarget::kNameAppendedAtOnce,
    .alias_target = AliasTarget::kNotLookedUp,
    .overwrite_question = OverwriteQuestion::kNever,
    .source_access = SourceAccess::kReadOnlyWhenMarked,
    .printer_target = PrinterTarget::kLeftAlone,
    .announce = CopyAnnounce::kSilent,
    .buffer_size = 16384,
    .pumping = TransferPumping::kAfterReadAndWrite,
    .error_seen = TransferErrorSeen::kAtSourceClose,
};

// The executor's single-file copy: the console copy's steps with the boxed copy's way
// of opening the source and preparing the target, reporting through its program.
inline constexpr CopyVariant kExecutorCopy{
    .reports = CopyReports::kThroughProgram,
    .directory_target = DirectoryTarget::kNameAppendedLater,
    .alias_target = AliasTarget::kLookedUp,
    .overwrite_question = OverwriteQuestion::kWhenConfirmOverwrites,
    .source_access = SourceAccess::kReadOnlyWhenMarked,
    .printer_target = PrinterTarget::kLeftAlone,
    .announce = CopyAnnounce::kAnnounced,
    .buffer_size = 32768,
    .pumping = TransferPumping::kAroundEveryBlock,
    .error_seen = TransferErrorSeen::kAfterLoop,
};
