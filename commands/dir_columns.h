// The columns of a directory listing line and the items of the wide format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A listing line (and every table entry) holds at most 49 characters.
inline constexpr size_t kDirLineMax = 49;
inline constexpr size_t kDirNameWidth = 13;
inline constexpr size_t kDirAttributeWidth = 7;
inline constexpr size_t kDirSizeWidth = 12;
inline constexpr size_t kDirWideItemWidth = 15;

// A blank and the name, filled to 13; lower-cased when `lower`.
std::string DirNameColumn(std::string_view name, bool lower);
// " <DIR>", " <N/A>" or " <" + HRSA letters + ">", filled to 7.
std::string DirAttributeColumn(uint8_t attr);
// The size and two blanks, right-justified in 12; all blanks for 0 and directories.
std::string DirSizeColumn(uint64_t size, bool directory);
// "dd/mm/yyyy  hh:mm:ss" of a packed DOS stamp.
std::string DirDateTimeText(uint32_t stamp);
// Name, attribute, size and date-time columns, cut to 49 characters.
std::string DirListingLine(std::string_view name_column, std::string_view attribute_column,
                           std::string_view size_column, uint32_t stamp);
// The name as found (a directory in brackets), filled to 15.
std::string DirWideItem(std::string_view name, bool directory);
