/*
 * Writes one NAME=DIRECTORY alias with the private-profile call; a directory that trims to NIL is
 * passed as no value, which deletes the entry.
 */
#include "commands/directory_alias.h"

#include <optional>

#include "foundation/text.h"
#include "platform/windows.h"

bool WriteDirectoryAlias(std::string_view name, std::string_view directory,
                         std::string_view settings_path) {
  std::optional<std::string_view> value;
  if (Trim(directory) != "NIL") value = directory;
  return WritePrivateProfileString("directories", name, value, settings_path);
}
