// The DOS services of the emulated machine: drives, current directories, directory
// search, attributes, stamps, files, devices, free space, volume labels, clock.
//
// Every name crossing this interface is a DOS name in the system's 8-bit ANSI set
// (Windows-1252); the layer converts it to the OEM set (code page 437) for its own
// 8.3 rules and to UTF-8 at the host boundary. Results come back the same way.
// Every call returns kDosOk or a DOS error code; nothing throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// DOS error codes returned by the calls below.
enum DosError : int {
  kDosOk = 0,
  kDosInvalidFunction = 1,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosInsufficientMemory = 8,
  kDosInvalidDrive = 15,
  kDosCurrentDirectory = 16,  // removing the current directory
  kDosNotSameDevice = 17,
  kDosNoMoreFiles = 18,
  kDosWriteProtected = 19,
  kDosNotReady = 21,          // a printer that is not ready
  kDosWriteFault = 29,
  kDosReadFault = 30,
  kDosGeneralFailure = 31,
  kDosSharingViolation = 32,
  kDosDiskFull = 39,
  kDosFileExists = 80,
  kDosCannotMake = 82,
  kDosInvalidName = 123,      // a name with characters DOS refuses
};

// What a DOS call returns: kDosOk or one of the codes above. It reads, compares and
// stores as the code itself (`int rc = DosErase(name); if (rc == kDosFileNotFound)`),
// but it cannot be dropped unseen: a caller that may rightly ignore a result writes
// `(void)` before the call, with a comment that says why.
struct [[nodiscard]] DosResult {
  constexpr DosResult(int value) : code(value) {}  // implicit: any DOS code is a result
  constexpr operator int() const { return code; }
  int code;
};

// Attribute bits.
inline constexpr uint8_t kAttrReadOnly = 0x01;
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrVolumeId = 0x08;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;
inline constexpr uint8_t kAttrAnyFile = 0x3F;

// DOS path limits: a directory path is "C:\" and 63 more, a file path 79.
inline constexpr size_t kDosDirectoryPathMax = 66;
inline constexpr size_t kDosFilePathMax = 79;

// ---------------------------------------------------------------------------
// Directory search (find first / find next).

struct DosSearchState;  // the layer's own cursor over one directory listing

// One entry of a directory search. Copyable; the search state is shared and freed
// with the last copy.
struct SearchRec {
  std::string name;     // DOS 8.3 name ("README.TXT"), no path
  uint8_t attr = 0;     // attribute bits
  uint32_t time = 0;    // packed DOS date (high word) and time (low word)
  uint64_t size = 0;    // full 64-bit size; callers that keep 32 bits cut it themselves
  bool host_link = false;  // the entry is a host symbolic link (to what `attr` describes)
  std::shared_ptr<DosSearchState> state;
};

// Finds the first entry that matches `pattern` (a DOS path whose last name may hold
// * and ?) under the DOS attribute-mask rules: plain files always match; Hidden,
// System and Directory entries only when their bit is in `mask`; a mask with VolumeId
// searches a root for the volume label. Entries come in the stable order of the
// layer: the label, "." and ".." (never in a root), then the rest sorted by DOS name.
// Returns kDosOk, kDosFileNotFound / kDosNoMoreFiles when nothing matches,
// kDosPathNotFound, kDosInvalidDrive.
DosResult DosFindFirst(std::string_view pattern, uint8_t mask, SearchRec& rec);
// The subdirectories a tree walk descends into: the entries DosFindFirst would return
// for `pattern` with Directory added to `mask`, less "." and ".." and every entry
// that is not a directory (or a link to one). Entries the host's listing shows to be
// plain files are passed over unread, so a walk pays only for its directories.
// DosFindNext goes on with it.
DosResult DosFindFirstDirectory(std::string_view pattern, uint8_t mask, SearchRec& rec);
// The next matching entry; kDosNoMoreFiles at the end. An entry that vanished from
// the host since the search began is skipped.
DosResult DosFindNext(SearchRec& rec);

// ---------------------------------------------------------------------------
// Drives and current directories. Drive numbers: 0 = current drive, 1 = A, 2 = B ...

int DosCurrentDrive();  // 1 = A
// The current directory of a drive as DOS reports it: "C:\" or "C:\DOS".
DosResult DosGetCurDir(int drive, std::string& out);
// Changes directory; a path with a drive letter also makes that drive current.
// "C:" alone changes the current drive. ".." never climbs above a drive's root.
DosResult DosChDir(std::string_view path);
DosResult DosMkDir(std::string_view path);
// Removes an empty directory; a symbolic link to a directory is removed as a link,
// whatever the directory it leads to holds.
DosResult DosRmDir(std::string_view path);
bool DosDriveExists(int drive);
// Free bytes of a drive, -1 for a drive that does not exist.
int64_t DosDiskFree(int drive);
// Total bytes of a drive, -1 for a drive that does not exist.
int64_t DosDiskSize(int drive);

// ---------------------------------------------------------------------------
// Names.

// Full-name expansion: drive, directory and name, "." and ".." removed, each name
// cut to 8 + 3 characters, upper case; at most 79 characters.
std::string DosFullName(std::string_view name);
// Looks for `name` in the current directory, then in each directory of the
// ;-separated `dir_list`; returns the expanded full name of the first hit or "".
std::string DosFileSearch(std::string_view name, std::string_view dir_list);
// True for the reserved device names CON, NUL, PRN, LPT1..LPT4 (any extension, any
// directory).
bool DosIsDeviceName(std::string_view name);
// True when the DOS path names a host symbolic link. The tree walks do not descend
// through links, so a tree removal never reaches files outside the named tree.
bool DosIsHostLink(std::string_view path);
// True when both paths name existing entries that are one host file: the same
// device and inode once links are followed, whatever the two names are. Devices
// and missing entries are never the same file.
bool DosSameFile(std::string_view first, std::string_view second);
// The host path of a DOS path (for starting programs and for tests), or an error.
DosResult DosToHostPath(std::string_view dos_path, std::string& host_path);
// The DOS path of a host path, or an error when no drive maps it.
DosResult HostToDosPath(std::string_view host_path, std::string& dos_path);

// ---------------------------------------------------------------------------
// Attributes and stamps.

DosResult DosGetFAttr(std::string_view path, uint8_t& attr);
DosResult DosSetFAttr(std::string_view path, uint8_t attr);

// A file's modification stamp: the packed DOS form, plus the host's full precision
// so that copying a stamp from one file to another keeps it exactly.
struct FileStamp {
  uint32_t packed = 0;
  int64_t host_seconds = 0;
  int32_t host_nanoseconds = 0;
  bool has_host = false;  // false: only `packed` is known (set from a DOS date)
};
DosResult DosGetFTime(std::string_view path, FileStamp& stamp);
DosResult DosSetFTime(std::string_view path, const FileStamp& stamp);

// Packed stamp helpers.
uint32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second);
void UnpackDosDateTime(uint32_t packed, int& year, int& month, int& day, int& hour,
                       int& minute, int& second);

// ---------------------------------------------------------------------------
// Files. The process-wide file-open access mode decides how DosFile::Open opens:
// 0 read only, 1 write only, 2 read/write (the default). Read/write on a
// read-only file fails with kDosAccessDenied.

uint8_t DosGetFileMode();
void DosSetFileMode(uint8_t mode);

DosResult DosErase(std::string_view path);
// Renames or moves within one drive; kDosNotSameDevice across drives.
DosResult DosRename(std::string_view from, std::string_view to);
// Makes `data` the whole content of the file `path`, created when missing: written
// to a temporary file with a unique name beside it and renamed over the old file only
// when complete, so the old file stays whole until then and nothing else is left
// behind. Keeps an existing file's attributes, mode and owner. kDosAccessDenied when
// the file is read-only or not a regular file, or when the write fails.
DosResult DosReplaceFile(std::string_view path, std::string_view data);

// An open DOS file or device. Closes itself when destroyed.
class DosFile {
 public:
  DosFile();
  ~DosFile();
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&&) noexcept;
  DosFile& operator=(DosFile&&) noexcept;

  // Opens an existing file (or device) with the process-wide access mode.
  DosResult Open(std::string_view path);
  // Opens with an explicit access mode.
  DosResult OpenMode(std::string_view path, uint8_t mode);
  // Creates or truncates a file for writing (read/write), attribute 0 (Archive set).
  DosResult Create(std::string_view path);
  // Reads up to `count` bytes; `got` < count only at the end of the file.
  DosResult Read(void* buffer, size_t count, size_t& got);
  // Writes `count` bytes; `written` < count when the disk is full (no error code,
  // as DOS reports a full disk).
  DosResult Write(const void* buffer, size_t count, size_t& written);
  // Moves one block of at most `count` bytes from this file to `target` at both
  // files' positions: inside the host kernel where both are host files, else (and for
  // whatever the kernel leaves) through `buffer`, which holds `count` bytes. `got` is
  // what this file gave, < count only at its end; `written` what the target took,
  // < got only when the target's disk is full (no error code, as Write). Errors as
  // Read and Write.
  DosResult CopyBlockTo(DosFile& target, void* buffer, size_t count, size_t& got,
                        size_t& written);
  DosResult Seek(uint64_t position);
  DosResult Size(uint64_t& size);
  DosResult GetStamp(FileStamp& stamp);
  DosResult SetStamp(const FileStamp& stamp);  // applied at Close, as DOS does
  DosResult Close();
  bool IsOpen() const;
  bool IsDevice() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes to the CON device go here (the console binds itself at start); without a
// sink they are discarded.
using ConsoleDeviceSink = void (*)(const char* data, size_t count);
void DosSetConsoleDeviceSink(ConsoleDeviceSink sink);

// ---------------------------------------------------------------------------
// Volume labels (drive 0 = current). The label search of a root is DosFindFirst
// with kAttrVolumeId.

DosResult DosGetVolumeLabel(int drive, std::string& label);
// Creates a label where there is none (kDosFileExists when there is one).
DosResult DosCreateVolumeLabel(int drive, std::string_view label);
// Renames an existing label (kDosFileNotFound when there is none).
DosResult DosRenameVolumeLabel(int drive, std::string_view label);

// ---------------------------------------------------------------------------
// Clock: the host clock plus the machine's offset. Setting changes the offset.

struct DosDateTime {
  int year = 1980, month = 1, day = 1, day_of_week = 0;  // 0 = Sunday
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
DosDateTime DosGetDateTime();
// Return false for an invalid date or time (nothing changes).
[[nodiscard]] bool DosSetDate(int year, int month, int day);
[[nodiscard]] bool DosSetTime(int hour, int minute, int second, int hundredths);
// Packed stamp of "now" on the DOS clock.
uint32_t DosNowPacked();

// ---------------------------------------------------------------------------
// Version and hardware facts.

uint16_t DosVersion();  // major in the low byte, minor in the high byte
uint32_t DosConventionalMemoryKb();
uint32_t DosExtendedMemoryKb();
