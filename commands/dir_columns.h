// The columns of a directory listing line and the items of the wide format. Each
// column can be appended to a line being built, which a listing of a large directory
// does for every entry, or taken as a text of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A shell listing line (and every table entry) holds at most 49 characters, an
// executor line 46.
inline constexpr size_t kDirLineMax = 49;
inline constexpr size_t kDirShortLineMax = 46;
inline constexpr size_t kDirNameWidth = 13;
inline constexpr size_t kDirAttributeWidth = 7;
inline constexpr size_t kDirSizeWidth = 12;
inline constexpr size_t kDirKilobyteSizeWidth = 9;
inline constexpr size_t kDirWideItemWidth = 15;

// A blank and the name, filled to 13; lower-cased when `lower`.
void AppendDirNameColumn(std::string& line, std::string_view name, bool lower);
std::string DirNameColumn(std::string_view name, bool lower);
// " <DIR>", " <N/A>" or " <" + HRSA letters + ">", filled to 7.
void AppendDirAttributeColumn(std::string& line, uint8_t attr);
std::string DirAttributeColumn(uint8_t attr);
// The size and two blanks, right-justified in 12; all blanks for 0 and directories.
void AppendDirSizeColumn(std::string& line, uint64_t size, bool directory);
std::string DirSizeColumn(uint64_t size, bool directory);
// The size in kilobytes and two blanks, right-justified in 9: "12k  "; a size of 1 to
// 1023 bytes is "1k  "; an empty file and a directory "0k  ".
void AppendDirKilobyteSizeColumn(std::string& line, uint64_t size, bool directory);
std::string DirKilobyteSizeColumn(uint64_t size, bool directory);
// "dd/mm/yyyy  hh:mm:ss" of a packed DOS stamp.
void AppendDirDateTime(std::string& line, uint32_t stamp);
std::string DirDateTimeText(uint32_t stamp);
// Name, attribute, size and date-time columns, cut to `line_max` characters.
std::string DirListingLine(std::string_view name_column, std::string_view attribute_column,
                           std::string_view size_column, uint32_t stamp,
                           size_t line_max = kDirLineMax);
// The name as found (a directory in brackets), filled to 15.
void AppendDirWideItem(std::string& line, std::string_view name, bool directory);
std::string DirWideItem(std::string_view name, bool directory);
