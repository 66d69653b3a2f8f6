// BACKUPTHEINIS: two generations of backups of WIN.INI and SYSTEM.INI in the Windows
// directory.
#include <string>

#include "commands/command_context.h"
#include "commands/copy_engine.h"
#include "commands/windows_settings.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

// The backups overwrite without asking; the setting is the user's again afterwards.
class OverwriteWithoutAsking {
 public:
  OverwriteWithoutAsking() : saved_(Context().ConfirmOverwrites) {
    Context().ConfirmOverwrites = false;
  }
  ~OverwriteWithoutAsking() { Context().ConfirmOverwrites = saved_; }
  OverwriteWithoutAsking(const OverwriteWithoutAsking&) = delete;
  OverwriteWithoutAsking& operator=(const OverwriteWithoutAsking&) = delete;

 private:
  bool saved_;
};

struct BackupNames {
  std::string file, newest, older;  // WIN.INI, WIN.NUV, WIN2.NUV
};

// Moves the newest backup to the older generation; false when that copy failed, so
// that the newest is not overwritten and lost.
bool KeepOlderGeneration(const BackupNames& names) {
  std::string newest = names.newest;
  if (!FileExists(newest)) return true;  // nothing to keep yet
  return CopyOneFile(names.newest, names.older, false);
}

}  // namespace

void BackUpIniFiles() {
  const std::string windows = Limit(WindowsDirectory(), kCommandLineMax);
  auto full = [&windows](std::string_view name) {
    return windows.empty() ? std::string(name) : AddBackslash(windows) + std::string(name);
  };
  const BackupNames win{full("WIN.INI"), full("WIN.NUV"), full("WIN2.NUV")};
  const BackupNames system{full("SYSTEM.INI"), full("SYSTEM.NUV"), full("SYSTEM2.NUV")};

  ShowWaitCursor();
  OverwriteWithoutAsking overwrite;
  const bool win_kept = KeepOlderGeneration(win);
  const bool system_kept = KeepOlderGeneration(system);
  ShowWaitCursor();
  if (win_kept) (void)CopyOneFile(win.file, win.newest, false);  // reports its own errors
  if (system_kept) (void)CopyOneFile(system.file, system.newest, false);
  ShowArrowCursor();
}
