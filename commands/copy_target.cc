#include "commands/copy_target.h"

#include <array>

#include "commands/copy_reports.h"
#include "commands/program_interface.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr std::array<std::string_view, 5> kPrinterDeviceNames = {"LPT1", "LPT2", "LPT3",
                                                                 "LPT4", "PRN"};

bool StartsWithDrive(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  char letter = UpCaseChar(path[0]);
  return letter >= 'A' && letter <= 'Z';
}

// 1 for A:, 2 for B: ...; -1 (no drive) for anything else.
int DriveNumberOf(char letter) {
  letter = UpCaseChar(letter);
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : -1;
}

// The same file under another name (another spelling, a link, a hard link, a linked
// directory on the way): creating the target would empty the source before it is read.
bool SameFileOnDisk(std::string_view source, std::string_view target) {
  return DosFullName(source) == DosFullName(target) || DosSameFile(source, target);
}

// A target that names a directory, or for the console a directory alias, becomes a
// path inside it. The current directory is put back afterwards.
void ResolveDirectoryTarget(ProgramInterface& program, const CopyVariant& variant,
                            const std::string& source, std::string& target) {
  CurrentDirectoryGuard back;
  back.AlsoKeep(target);
  if (DosChDir(target) == kDosOk) {
    target = AddBackslash(CurrentDirectory());
    if (variant.directory_target == DirectoryTarget::kNameAppendedAtOnce) {
      target += FileNamePart(source);
    }
    return;
  }
  if (variant.alias_target != AliasTarget::kLookedUp) return;
  std::string alias = ReadSetting(target, program.SettingsPath());
  if (DirectoryExists(alias)) target = AddBackslash(alias);
}

}  // namespace

std::string PrinterDeviceOf(std::string_view target) {
  std::string name = Trim(UpperCase(target));
  for (std::string_view device : kPrinterDeviceNames) {
    if (name == device) return name;
  }
  return "";
}

int64_t SpaceNeededForCopy(uint64_t source_size, uint64_t target_size) {
  if (source_size > target_size) return static_cast<int64_t>(source_size - target_size);
  if (source_size < target_size) return 0;
  return 1;  // equal sizes, empty files included
}

uint64_t FileSizeFull(std::string_view name) {
  std::string expanded(name);
  if (expanded.empty() || !FileExists(expanded)) return 0;
  SearchRec rec;
  if (DosFindFirst(expanded, kAttrAnyFile, rec) != kDosOk) return 0;
  return rec.size;
}

bool PlanCopy(ProgramInterface& program, const CopyVariant& variant, std::string_view source_in,
              std::string_view target_in, CopyPlan& plan) {
  std::string source = Limit(source_in, kCommandLineMax);
  std::string target = Limit(target_in, kCommandLineMax);
  const std::string device = PrinterDeviceOf(target);

  if (!FileExists(source)) {
    ShowCopyReport(program, variant, ReportId::kCopySourceNotFound, {source, target});
    return false;
  }
  if (target.empty()) {
    ShowCopyReport(program, variant, ReportId::kCopyNoTarget, {source, target});
    return false;
  }
  if (target == source) {
    ShowCopyReport(program, variant, ReportId::kCopySameFilesEarly, {source, target});
    return false;
  }
  source = ExpandPath(source);
  std::string current = CurrentDirectory();
  if (target.front() == '\\' && !current.empty()) {
    target = std::string(1, current.front()) + ":" + target;
  }
  ResolveDirectoryTarget(program, variant, source, target);

  target = Trim(target);
  current = Trim(current);
  if (target == current) target = AddBackslash(target) + FileNamePart(source);
  FileExists(target);  // an existing file's full path
  if (!DirectoryPart(target).empty() && Trim(FileNamePart(target)).empty()) {
    target = target.size() < 4 ? target + FileNamePart(source)
                               : AddBackslash(target) + FileNamePart(source);
  }
  if (target == source) {
    ShowCopyReport(program, variant, ReportId::kCopySameFilesLate, {source, target});
    return false;
  }
  if (!StartsWithDrive(target)) target = ExpandPath(target);
  if (device.empty() && SameFileOnDisk(source, target)) {
    ShowCopyReport(program, variant, ReportId::kCopySameFilesLate, {source, target});
    return false;
  }

  // Free space is tested once, before any byte is written; a print is tested
  // against the drive its device name expanded onto.
  const int64_t needed = SpaceNeededForCopy(FileSizeFull(source), FileSizeFull(target));
  const int drive = DriveNumberOf(target.front());
  const int64_t free_bytes = drive > 0 ? DosDiskFree(drive) : -1;
  if (free_bytes <= needed) {
    ShowCopyReport(program, variant, ReportId::kCopyNoSpace, {source, target});
    return false;
  }

  plan.source = source;
  plan.target = device.empty() ? target : device;
  plan.print = !device.empty();
  return true;
}
