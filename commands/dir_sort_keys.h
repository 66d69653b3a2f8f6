// The texts by which DIR orders files: each key starts with the column the order is
// about and ends with the name, so no two files share a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/dir_columns.h"

enum class DirOrder { kName, kSize, kDate, kExtension };

struct DirFileColumns {
  std::string name;       // the name column (lower-cased with /L)
  std::string attribute;  // the attribute column
  std::string size;       // the size column
  std::string extension;  // the extension of the name as found
  uint32_t stamp = 0;     // packed DOS date and time
};

// The name column with every blank after its first character turned into "?".
std::string MarkedNameColumn(std::string_view name_column);
// The key of `order`, cut to the listing's line length. The name order's key is the
// listing line.
std::string DirSortKey(DirOrder order, const DirFileColumns& columns,
                       size_t line_max = kDirLineMax);
