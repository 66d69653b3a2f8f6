// The file search shared by the copy driver and the delete engine.
#pragma once

#include <string>
#include <vector>

// The names (without directory) of the files a search of `pattern` finds with the
// attributes ReadOnly, Hidden, System and Archive, in search order. Directories and
// the volume label are never among them.
std::vector<std::string> FindPlainFiles(const std::string& pattern);
