#include "commands/copy_engine.h"

#include <string>

#include "commands/command_context.h"
#include "commands/copy_reports.h"
#include "commands/copy_target.h"
#include "commands/copy_transfer.h"
#include "commands/copy_variant.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// Opens the source with the access mode of the variant: read-only where asked, and
// the process-wide mode put back right after.
int OpenSource(const CopyVariant& variant, const std::string& source, uint8_t attributes,
               DosFile& file) {
  const bool read_only =
      variant.source_always_read_only || (attributes & kAttrReadOnly) != 0;
  if (!read_only) return file.Open(source);
  const uint8_t saved_mode = DosGetFileMode();
  DosSetFileMode(0);
  const int result = file.Open(source);
  DosSetFileMode(saved_mode);
  return result;
}

int OpenTarget(const CopyVariant& variant, const CopyPlan& plan, DosFile& file) {
  if (!plan.print || variant.prepares_printer_target) {
    DosSetFAttr(plan.target, kAttrArchive);  // clears ReadOnly, Hidden, System
  }
  // A printer device is opened for writing like a file, never created.
  if (plan.print) return file.OpenMode(plan.target, 1);
  return file.Create(plan.target);
}

bool ConfirmOverwrite(const std::string& target) {
  MessageBeep(0);
  return AskYesNo(InQuoteMarks(target),
                  " This file already exists! Should I\r        OVERWRITE it?");
}

bool RunCopy(const CopyVariant& variant, std::string_view source_name,
             std::string_view target_name, bool announce) {
  CopyPlan plan;
  if (!PlanCopy(variant, source_name, target_name, plan)) return false;
  const CopyReportNames names{plan.source, plan.target};

  if (variant.asks_before_overwrite && !plan.print && Context().ConfirmOverwrites) {
    std::string existing = plan.target;
    if (FileExists(existing) && !ConfirmOverwrite(plan.target)) return false;
  }

  uint8_t attributes = 0;
  DosGetFAttr(plan.source, attributes);
  DosFile source;
  if (OpenSource(variant, plan.source, attributes, source) != kDosOk) {
    ShowCopyReport(variant, CopyReport::kCannotOpenSource, names);
    return false;
  }
  FileStamp stamp;
  const bool have_stamp = source.GetStamp(stamp) == kDosOk;

  DosFile target;
  if (OpenTarget(variant, plan, target) != kDosOk) {
    source.Close();
    ShowCopyReport(variant, CopyReport::kCannotCreateTarget, names);
    return false;
  }

  if (variant.announces && plan.print) {
    ConsoleWriteLine("Printing " + plan.source + "...");
  } else if (variant.announces && announce) {
    ConsoleWriteLine("Copying " + plan.source + "...");
  }

  TransferCounts counts = TransferBlocks(
      [&source](void* buffer, size_t count, size_t& done) {
        return source.Read(buffer, count, done);
      },
      [&target](const void* buffer, size_t count, size_t& done) {
        return target.Write(buffer, count, done);
      },
      variant.buffer_size, variant.pumps_before_read, [] { ProcessPendingMessages(); });

  // The box variant only learns of a failed loop when it closes the source.
  if (counts.error != 0 && !variant.error_seen_at_source_close) {
    source.Close();
    target.Close();
    ShowCopyReport(variant, CopyReport::kTransferError, names);
    return false;
  }
  const int close_error = source.Close();
  if (variant.error_seen_at_source_close && (counts.error != 0 || close_error != kDosOk)) {
    target.Close();
    ShowCopyReport(variant, CopyReport::kTransferError, names);
    return false;
  }

  if (!plan.print && have_stamp) target.SetStamp(stamp);
  target.Close();
  if (plan.print) return true;
  DosSetFAttr(plan.target, attributes);  // a read-only source gives a read-only copy

  if (counts.bytes_read != counts.bytes_written) {
    BeepForCopyReport(variant, CopyReport::kSizesDiffer);
    DeleteMatchingFiles(plan.target, false);
    WriteCopyReport(variant, CopyReport::kSizesDiffer, names);
    return false;
  }
  return true;
}

}  // namespace

bool CopyOneFile(std::string_view source, std::string_view target, bool announce) {
  return RunCopy(kConsoleCopy, source, target, announce);
}

uint16_t CopyFileBoxed(std::string_view source, std::string_view target) {
  if (HasWildcards(target)) {
    MessageBeep(0);
    WarningBox("ERROR", "Wild cards are not allowed in TARGET file name!");
    return 0;
  }
  return RunCopy(kBoxedCopy, source, target, false) ? 1 : 0;
}
