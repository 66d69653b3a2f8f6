// BACKUPTHEINIS: two generations of backups of WIN.INI and SYSTEM.INI in the Windows
// directory.
#include <string>

#include "commands/copy_engine.h"
#include "commands/windows_settings.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

// The backups overwrite without asking; the setting is the user's again afterwards.
class OverwriteWithoutAsking {
 public:
  explicit OverwriteWithoutAsking(CommandSettings& settings)
      : settings_(settings), saved_(settings.ConfirmOverwrites) {
    settings_.ConfirmOverwrites = false;
  }
  ~OverwriteWithoutAsking() { settings_.ConfirmOverwrites = saved_; }
  OverwriteWithoutAsking(const OverwriteWithoutAsking&) = delete;
  OverwriteWithoutAsking& operator=(const OverwriteWithoutAsking&) = delete;

 private:
  CommandSettings& settings_;
  bool saved_;
};

struct BackupNames {
  std::string file, newest, older;  // WIN.INI, WIN.NUV, WIN2.NUV
};

// Moves the newest backup to the older generation; false when that copy failed, so
// that the newest is not overwritten and lost.
bool KeepOlderGeneration(ProgramInterface& program, const BackupNames& names) {
  std::string newest = names.newest;
  if (!FileExists(newest)) return true;  // nothing to keep yet
  return CopyOneFile(program, names.newest, names.older, false);
}

}  // namespace

void BackUpIniFiles(ProgramInterface& program) {
  const std::string windows = Limit(WindowsDirectory(), kCommandLineMax);
  auto full = [&windows](std::string_view name) {
    return windows.empty() ? std::string(name) : AddBackslash(windows) + std::string(name);
  };
  const BackupNames win{full("WIN.INI"), full("WIN.NUV"), full("WIN2.NUV")};
  const BackupNames system{full("SYSTEM.INI"), full("SYSTEM.NUV"), full("SYSTEM2.NUV")};

  const WaitCursorScope wait(program);
  OverwriteWithoutAsking overwrite(program.Settings());
  const bool win_kept = KeepOlderGeneration(program, win);
  const bool system_kept = KeepOlderGeneration(program, system);
  program.ShowWaitCursor();
  // A failed copy reports itself; the other backup is still worth making.
  if (win_kept) (void)CopyOneFile(program, win.file, win.newest, false);
  if (system_kept) (void)CopyOneFile(program, system.file, system.newest, false);
}
