// Volume labels kept in ".windows-label" in a drive's root.
#include "platform/dos_labels.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_names.h"
#include "platform/dos_state.h"
#include "platform/host_open.h"
#include "platform/windows.h"

namespace {

constexpr size_t kLabelMax = 11;
constexpr std::string_view kRefusedInLabels = "\"*+,./:;<=>?[\\]|";

std::string LabelPath(int drive) { return HostJoin(DriveRoot(drive), kLabelFileName); }

int ResolveDrive(int drive, int& out) {
  out = drive == 0 ? DosCurrentDrive() : drive;
  return DosDriveExists(out) ? kDosOk : kDosInvalidDrive;
}

// Checks a new label and gives its stored form: OEM upper case, trailing blanks cut.
int CheckLabel(std::string_view ansi_label, std::string& oem) {
  oem = DosUpper(AnsiToOem(ansi_label));
  while (!oem.empty() && oem.back() == ' ') oem.pop_back();
  if (oem.size() > kLabelMax) return kDosInvalidName;
  for (unsigned char c : oem) {
    if (c < 0x20 || kRefusedInLabels.find(static_cast<char>(c)) != std::string_view::npos) {
      return kDosInvalidName;
    }
  }
  return kDosOk;
}

// The root counts as write-protected when its owner may not write it, as ReadOnly
// is mapped everywhere, or when the host refuses the write.
bool RootWritable(int drive) {
  struct stat st {};
  return stat(DriveRoot(drive).c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

// Replaces the label file as a whole: a temporary file beside it, then a rename.
int WriteLabelFile(int drive, const std::string& oem_label) {
  if (!RootWritable(drive)) return kDosWriteProtected;
  std::string path = LabelPath(drive);
  std::string temp = path + ".tmp" + std::to_string(getpid());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return kDosWriteProtected;
  std::string text = OemToUtf8(oem_label) + "\n";
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return kDosWriteProtected;
  }
  return kDosOk;
}

}  // namespace

bool ReadDriveLabel(int drive, std::string& oem_label, struct stat* st) {
  oem_label.clear();
  if (DriveRoot(drive).empty()) return false;
  std::string path = LabelPath(drive);
  // Only the first line counts; a FIFO or a device there is no label.
  int fd = OpenRegularFile(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  char buffer[256];
  ssize_t got = read(fd, buffer, sizeof buffer);
  close(fd);
  if (got <= 0) return false;
  std::string line(buffer, static_cast<size_t>(got));
  line.erase(std::min(line.find('\n'), line.size()));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  if (line.empty()) return false;
  oem_label = DosUpper(Utf8ToOem(line)).substr(0, kLabelMax);
  if (st != nullptr && stat(path.c_str(), st) != 0) *st = {};
  return true;
}

std::string LabelEntryName(const std::string& oem_label) {
  if (oem_label.size() <= 8) return oem_label;
  return oem_label.substr(0, 8) + "." + oem_label.substr(8);
}

DosResult DosGetVolumeLabel(int drive, std::string& label) {
  label.clear();
  int result = ResolveDrive(drive, drive);
  if (result != kDosOk) return result;
  std::string oem;
  if (!ReadDriveLabel(drive, oem)) return kDosFileNotFound;
  label = OemToAnsi(oem);
  return kDosOk;
}

DosResult DosCreateVolumeLabel(int drive, std::string_view label) {
  int result = ResolveDrive(drive, drive);
  if (result != kDosOk) return result;
  std::string oem;
  if (ReadDriveLabel(drive, oem)) return kDosFileExists;
  result = CheckLabel(label, oem);
  if (result != kDosOk) return result;
  if (oem.empty()) return kDosInvalidName;
  return WriteLabelFile(drive, oem);
}

DosResult DosRenameVolumeLabel(int drive, std::string_view label) {
  int result = ResolveDrive(drive, drive);
  if (result != kDosOk) return result;
  std::string oem;
  if (!ReadDriveLabel(drive, oem)) return kDosFileNotFound;
  result = CheckLabel(label, oem);
  if (result != kDosOk) return result;
  if (oem.empty()) {
    // A blank label removes it.
    if (!RootWritable(drive)) return kDosWriteProtected;
    return unlink(LabelPath(drive).c_str()) == 0 ? kDosOk : kDosWriteProtected;
  }
  return WriteLabelFile(drive, oem);
}
