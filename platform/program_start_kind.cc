/*
 * Decides how a host file must be started. It opens the file, reads at most four leading bytes and
 * checks them in a fixed order. MZ comes first and is refined by ClassifyMz. Next come #! and ELF,
 * which depend on the execute bit. After that the extension of the DOS name is used (COM, BAT,
 * PIF), and last the execute bit alone. The descriptor is closed on every path after a successful
 * open.
 */
#include "platform/program_start_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "platform/host_open.h"

namespace {

std::string UpperExtension(std::string_view dos_name) {
  size_t slash = dos_name.find_last_of("\\:/");
  std::string_view file = slash == std::string_view::npos ? dos_name : dos_name.substr(slash + 1);
  size_t dot = file.rfind('.');
  std::string ext(dot == std::string_view::npos ? std::string_view() : file.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return ext;
}

// Reads up to `count` bytes at `offset`; returns how many were read.
size_t ReadAt(int fd, off_t offset, unsigned char* out, size_t count) {
  ssize_t n = pread(fd, out, count, offset);
  // Both a read error and end of file count as 0 bytes read.
  return n > 0 ? static_cast<size_t>(n) : 0;
}

// "MZ" files: a new-style header ("NE", "PE", "LE", "LX") at the offset stored at
// 0x3C makes it a Windows (or OS/2) program; otherwise it is a plain DOS program.
ProgramKind ClassifyMz(int fd) {
  unsigned char at[4];
  if (ReadAt(fd, 0x3C, at, 4) != 4) return ProgramKind::kDos;
  // The header offset is a little-endian 32-bit value: bytes 80 00 00 00 give 0x80.
  uint32_t offset = static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                    (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
  unsigned char sig[2];
  // An offset below 0x40 points back inside the MZ header, so the file is treated as a plain DOS
  // program.
  if (offset < 0x40 || ReadAt(fd, offset, sig, 2) != 2) return ProgramKind::kDos;
  bool windows = (sig[0] == 'N' && sig[1] == 'E') || (sig[0] == 'P' && sig[1] == 'E') ||
                 (sig[0] == 'L' && (sig[1] == 'E' || sig[1] == 'X'));
  return windows ? ProgramKind::kWindows : ProgramKind::kDos;
}

}  // namespace

ProgramKind ClassifyProgram(const std::string& host_path, std::string_view dos_name) {
  int fd = OpenRegularFile(host_path.c_str(), O_RDONLY);
  if (fd < 0) {
    struct stat st;
    // The open failed, yet stat finds a regular file. This is reported as not executable rather
    // than missing.
    if (stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return ProgramKind::kNotExecutable;
    return ProgramKind::kMissing;
  }
  struct stat st;
  // A directory or any other non-regular file counts as missing.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ProgramKind::kMissing;
  }
  unsigned char magic[4] = {0, 0, 0, 0};
  size_t got = ReadAt(fd, 0, magic, 4);
  bool executable = access(host_path.c_str(), X_OK) == 0;
  bool host_format = (got >= 2 && magic[0] == '#' && magic[1] == '!') ||
                     (got == 4 && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' &&
                      magic[3] == 'F');
  std::string ext = UpperExtension(dos_name);
  ProgramKind kind;
  // MZ is checked before the extension, so an MZ file named .COM is judged by its header. A #!
  // script named .BAT runs on the host if it has an execute bit. A .COM file without MZ is kDos.
  if (got >= 2 && magic[0] == 'M' && magic[1] == 'Z') kind = ClassifyMz(fd);
  else if (host_format) kind = executable ? ProgramKind::kHost : ProgramKind::kNotExecutable;
  else if (ext == "COM" || ext == "BAT") kind = ProgramKind::kDos;
  else if (ext == "PIF") kind = ProgramKind::kWindows;
  else kind = executable ? ProgramKind::kHost : ProgramKind::kNotExecutable;
  close(fd);
  return kind;
}
