#include "commands/copy_engine.h"

#include <string>

#include "commands/copy_reports.h"
#include "commands/copy_target.h"
#include "commands/copy_transfer.h"
#include "commands/copy_variant.h"
#include "commands/program_interface.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// Opens the source with the access mode of the variant: read-only where asked, and
// the process-wide mode put back right after.
DosResult OpenSource(const CopyVariant& variant, const std::string& source, uint8_t attributes,
                     DosFile& file) {
  const bool read_only =
      variant.source_access == SourceAccess::kAlwaysReadOnly || (attributes & kAttrReadOnly) != 0;
  if (!read_only) return file.Open(source);
  const uint8_t saved_mode = DosGetFileMode();
  DosSetFileMode(0);
  const DosResult result = file.Open(source);
  DosSetFileMode(saved_mode);
  return result;
}

DosResult OpenTarget(const CopyVariant& variant, const CopyPlan& plan, DosFile& file) {
  if (!plan.print || variant.printer_target == PrinterTarget::kPrepared) {
    // Clears ReadOnly, Hidden and System; when it fails, the open below reports.
    (void)DosSetFAttr(plan.target, kAttrArchive);
  }
  // A printer device is opened for writing like a file, never created.
  if (plan.print) return file.OpenMode(plan.target, 1);
  return file.Create(plan.target);
}

// False when an existing target must stay as it is.
bool MayOverwrite(ProgramInterface& program, const CopyVariant& variant, const CopyPlan& plan) {
  if (variant.overwrite_question == OverwriteQuestion::kNever || plan.print ||
      !program.Settings().ConfirmOverwrites) {
    return true;
  }
  std::string existing = plan.target;
  return !FileExists(existing) || program.Confirm(ReportId::kCopyOverwriteQuestion, plan.target);
}

void AnnounceCopy(ProgramInterface& program, const CopyVariant& variant, const CopyPlan& plan,
                  bool announce) {
  if (variant.announce != CopyAnnounce::kAnnounced) return;
  if (plan.print) {
    program.Announce("Printing " + plan.source + "...", true);
  } else if (announce) {
    program.Announce("Copying " + plan.source + "...", false);
  }
}

// Ends a copy whose transfer failed. A copy cut short by a full disk is no copy at
// all and takes the room others need: it goes before the report. What another error
// left stays on disk.
void FailTransfer(ProgramInterface& program, const CopyVariant& variant, const CopyPlan& plan,
                  const TransferCounts& counts, DosFile& target) {
  (void)target.Close();  // its errors add nothing to the report below
  if (counts.short_write && !plan.print) {
    (void)DeleteMatchingFiles(program, plan.target, false);  // it reports its own failure
  }
  ShowCopyReport(program, variant, ReportId::kCopyTransferError,
                 CopyReportNames{plan.source, plan.target});
}

bool RunCopy(ProgramInterface& program, const CopyVariant& variant, std::string_view source_name,
             std::string_view target_name, bool announce) {
  CopyPlan plan;
  if (!PlanCopy(program, variant, source_name, target_name, plan)) return false;
  const CopyReportNames names{plan.source, plan.target};
  if (!MayOverwrite(program, variant, plan)) return false;

  uint8_t attributes = 0;
  (void)DosGetFAttr(plan.source, attributes);  // a source that is not there fails to open
  DosFile source;
  if (OpenSource(variant, plan.source, attributes, source) != kDosOk) {
    ShowCopyReport(program, variant, ReportId::kCopyCannotOpenSource, names);
    return false;
  }
  FileStamp stamp;
  const bool have_stamp = source.GetStamp(stamp) == kDosOk;

  DosFile target;
  if (OpenTarget(variant, plan, target) != kDosOk) {
    (void)source.Close();  // only read from: the failure that matters is reported
    ShowCopyReport(program, variant, ReportId::kCopyCannotCreateTarget, names);
    return false;
  }
  AnnounceCopy(program, variant, plan, announce);

  const TransferCounts counts = TransferBlocks(
      [&source, &target](void* buffer, size_t count, size_t& got, size_t& written) {
        return source.CopyBlockTo(target, buffer, count, got, written);
      },
      variant.buffer_size, variant.pumping == TransferPumping::kAroundEveryBlock,
      [&program] { program.ProcessPendingMessages(); });

  // The boxed copy only learns of a failed loop when it closes the source.
  const bool seen_at_close = variant.error_seen == TransferErrorSeen::kAtSourceClose;
  if (counts.error != 0 && !seen_at_close) {
    (void)source.Close();  // only read from: the failed transfer is what is reported
    FailTransfer(program, variant, plan, counts, target);
    return false;
  }
  const int close_error = source.Close();
  if (seen_at_close && (counts.error != 0 || close_error != kDosOk)) {
    FailTransfer(program, variant, plan, counts, target);
    return false;
  }

  if (!plan.print && have_stamp) (void)target.SetStamp(stamp);  // fails only when not open
  // The last writes and the stamp reach the disk at close: a failed close is a failed
  // copy, never a "copied" one.
  if (target.Close() != kDosOk) {
    ShowCopyReport(program, variant, ReportId::kCopyTransferError, names);
    return false;
  }
  if (plan.print) return true;
  // A read-only source gives a read-only copy; the copy itself is whole either way.
  (void)DosSetFAttr(plan.target, attributes);

  if (counts.bytes_read != counts.bytes_written) {
    program.Beep();  // before the bad copy goes, whichever way the report is shown
    // The sizes differ whether or not the bad copy could be removed; that is reported.
    (void)DeleteMatchingFiles(program, plan.target, false);
    ShowCopyReport(program, variant, ReportId::kCopySizesDiffer, names);
    return false;
  }
  return true;
}

}  // namespace

bool CopyOneFile(ProgramInterface& program, std::string_view source, std::string_view target,
                 bool announce) {
  return RunCopy(program, kConsoleCopy, source, target, announce);
}

bool CopyFileWithVariant(ProgramInterface& program, const CopyVariant& variant,
                         std::string_view source, std::string_view target) {
  return RunCopy(program, variant, source, target, true);
}

uint16_t CopyFileBoxed(ProgramInterface& program, std::string_view source,
                       std::string_view target) {
  if (HasWildcards(target)) {
    program.Beep();
    program.WarningBox("ERROR", "Wild cards are not allowed in TARGET file name!");
    return 0;
  }
  return RunCopy(program, kBoxedCopy, source, target, false) ? 1 : 0;
}
