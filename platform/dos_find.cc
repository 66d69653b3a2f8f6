// Directory search: find first reads the directory once into a table of DOS names
// and types; find next reads the stat and the attribute of a candidate only when it
// comes to it, and only when its name matches and its type is one the search can
// want (a plain file is never read for a directory search, a directory never for a
// mask without Directory), and skips entries that vanished since.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_labels.h"
#include "platform/dos_names.h"
#include "platform/dos_paths.h"
#include "platform/dos_wildcard.h"
#include "platform/windows.h"

namespace {

constexpr int kLabelSlot = -1;
constexpr int kDotSlot = -2;
constexpr int kDotDotSlot = -3;
constexpr uint8_t kMaskedAttributes = kAttrHidden | kAttrSystem | kAttrDirectory;

}  // namespace

struct DosSearchState {
  ~DosSearchState() {
    if (dir_fd >= 0) close(dir_fd);
  }
  int drive = 0;
  int dir_fd = -1;
  std::string host_dir;
  std::shared_ptr<const DirTable> table;
  bool table_fresh = false;   // read by this search: its stats may be used
  std::vector<int> slots;     // candidates in listing order
  size_t next = 0;
  uint8_t mask = 0;
  bool directories_only = false;
  bool xattr_ok = true;
};

namespace {

bool Wanted(uint8_t attr, uint8_t mask) { return (attr & kMaskedAttributes & ~mask) == 0; }

// Whether the search can want an entry of this kind at all, its other attributes aside.
bool KindWanted(const DosSearchState& state, bool is_dir) {
  return is_dir ? (state.mask & kAttrDirectory) != 0 : !state.directories_only;
}

void Fill(SearchRec& rec, std::string_view oem_name, uint8_t attr, const struct stat& st) {
  rec.name = OemToAnsi(oem_name);
  rec.attr = attr;
  rec.time = PackedFromHostTime(st.st_mtim.tv_sec);
  rec.size = S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
  rec.host_link = false;
}

// The stat an entry's table read, in the form the attribute rules take.
struct stat FromTable(const EntryStat& compact) {
  struct stat st {};
  st.st_mode = static_cast<mode_t>(compact.mode);
  st.st_size = static_cast<off_t>(compact.size);
  st.st_mtim.tv_sec = static_cast<time_t>(compact.mtime);
  return st;
}

// Fills `rec` with the entry of `slot` when it still exists and the mask wants it.
bool Produce(DosSearchState& state, int slot, SearchRec& rec) {
  struct stat st {};
  if (slot == kLabelSlot) {
    std::string label;
    if (!ReadDriveLabel(state.drive, label, &st)) return false;
    Fill(rec, LabelEntryName(label), kAttrVolumeId, st);
    rec.size = 0;
    return true;
  }
  if (slot == kDotSlot || slot == kDotDotSlot) {
    const char* name = slot == kDotSlot ? "." : "..";
    if (slot == kDotSlot && state.table) {
      st = state.table->dir_stat;
    } else if (fstatat(state.dir_fd, name, &st, 0) != 0) {
      return false;
    }
    uint8_t attr = kAttrDirectory | ((st.st_mode & S_IWUSR) == 0 ? kAttrReadOnly : 0);
    Fill(rec, name, attr, st);
    return true;
  }
  const DirEntry& entry = state.table->entries[slot];
  // The listing's type settles most entries without a stat.
  if (entry.type_known && !KindWanted(state, entry.is_dir)) return false;
  if (state.table_fresh && entry.stat_index >= 0) {
    st = FromTable(state.table->stats[static_cast<size_t>(entry.stat_index)]);
  } else if (fstatat(state.dir_fd, entry.host_name.c_str(), &st, 0) != 0 &&
             fstatat(state.dir_fd, entry.host_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;  // vanished since the search began
  }
  // A host file made a program (or no longer one) does not touch its directory's
  // time: the next search reads the directory afresh and names it anew.
  if (!state.table_fresh && S_ISREG(st.st_mode) && entry.host_name.find('.') == std::string::npos &&
      entry.program != ((st.st_mode & 0111) != 0)) {
    ForgetDirTable(state.host_dir);
  }
  if (!KindWanted(state, S_ISDIR(st.st_mode))) return false;
  uint8_t attr = HostAttributesAt(st, state.dir_fd, state.host_dir, entry.host_name, &state.xattr_ok);
  if (!Wanted(attr, state.mask)) return false;
  Fill(rec, entry.dos_name, attr, st);
  rec.host_link = entry.link;
  return true;
}

int Advance(SearchRec& rec) {
  DosSearchState& state = *rec.state;
  while (state.next < state.slots.size()) {
    int slot = state.slots[state.next++];
    if (Produce(state, slot, rec)) return kDosOk;
  }
  return kDosNoMoreFiles;
}

}  // namespace

namespace {

DosResult StartSearch(std::string_view pattern, uint8_t mask, bool directories_only,
                      SearchRec& rec) {
  rec.state.reset();
  DosLocation loc;
  int result = LocateParent(pattern, loc);
  if (result != kDosOk) return result;
  std::string upper = DosUpper(loc.name);
  bool wildcard = HasWildcard(upper);
  if (upper.empty()) return kDosFileNotFound;
  std::string without_wildcards;
  for (char c : upper) {
    if (c != '*' && c != '?') without_wildcards.push_back(c);
  }
  if (HasRefusedChar(without_wildcards)) return kDosInvalidName;

  auto state = std::make_shared<DosSearchState>();
  state->drive = loc.drive;
  state->host_dir = loc.host_dir;
  state->mask = mask;
  state->directories_only = directories_only;
  state->dir_fd = open(loc.host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (state->dir_fd < 0) return DosErrorFromErrno(errno, kDosPathNotFound);

  FcbName fcb = ToFcbName(upper);
  bool label_only = mask == kAttrVolumeId;
  if ((mask & kAttrVolumeId) != 0 && loc.AtRoot() && !directories_only) {
    std::string label;
    if (ReadDriveLabel(loc.drive, label) && FcbMatches(fcb, ToFcbName(LabelEntryName(label)))) {
      state->slots.push_back(kLabelSlot);
    }
  }
  if (!label_only) {
    if (!loc.AtRoot() && (mask & kAttrDirectory) != 0 && !directories_only) {
      if (FcbMatches(fcb, ToFcbName("."))) state->slots.push_back(kDotSlot);
      if (FcbMatches(fcb, ToFcbName(".."))) state->slots.push_back(kDotDotSlot);
    }
    if (wildcard) {
      result = TableForOpenDirectory(state->dir_fd, loc.host_dir, state->table, state->table_fresh);
      if (result != kDosOk) return result;
      const auto& entries = state->table->entries;
      for (size_t i = 0; i < entries.size(); ++i) {
        if (FcbMatches(fcb, ToFcbName(entries[i].dos_name))) {
          state->slots.push_back(static_cast<int>(i));
        }
      }
    } else if (upper != "." && upper != "..") {
      int index = -1;
      result = LookupInDirectory(loc.host_dir, loc.name, state->table, index);
      if (result != kDosOk) return result;
      if (index >= 0) state->slots.push_back(index);
    }
  }
  rec.state = state;
  result = Advance(rec);
  if (result != kDosOk) {
    rec.state.reset();
    return wildcard ? kDosNoMoreFiles : kDosFileNotFound;
  }
  return kDosOk;
}

}  // namespace

DosResult DosFindFirst(std::string_view pattern, uint8_t mask, SearchRec& rec) {
  return StartSearch(pattern, mask, false, rec);
}

DosResult DosFindFirstDirectory(std::string_view pattern, uint8_t mask, SearchRec& rec) {
  return StartSearch(pattern, static_cast<uint8_t>((mask | kAttrDirectory) & ~kAttrVolumeId), true,
                     rec);
}

DosResult DosFindNext(SearchRec& rec) {
  if (!rec.state) return kDosNoMoreFiles;
  int result = Advance(rec);
  if (result != kDosOk) rec.state.reset();
  return result;
}
