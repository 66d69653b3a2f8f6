// Directory aliases: the [DIRECTORIES] entries of the settings file, NAME=DIRECTORY.
#pragma once

#include <string_view>

// Writes (or, for the directory "NIL", deletes) the alias `name` in `settings_path`.
// False when the settings file could not be written (it is then unchanged).
[[nodiscard]] bool WriteDirectoryAlias(std::string_view name, std::string_view directory,
                         std::string_view settings_path);
