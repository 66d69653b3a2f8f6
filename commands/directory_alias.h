// Directory aliases: the [DIRECTORIES] entries of the settings file, NAME=DIRECTORY.
#pragma once

#include <string_view>

// Writes (or, for the directory "NIL", deletes) the alias `name` in `settings_path`.
// A failed write is not reported: neither program tells the user about it.
void WriteDirectoryAlias(std::string_view name, std::string_view directory,
                         std::string_view settings_path);
