// Text, path and number utilities shared by both programs. Texts are 8-bit strings;
// results hold at most 255 characters unless a smaller maximum is stated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Character sets used by ExtractWord. "/" inside a path separates names as "\" does,
// in the path utilities as in the DOS layer.
inline constexpr std::string_view kPathSeparators{"\0:\\/", 4};
inline constexpr std::string_view kWildcards = "*?";
inline constexpr std::string_view kBlanksAndEquals = " =";

std::string Trim(std::string_view text);
char UpCaseChar(char c);
char LoCaseChar(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string PadRight(std::string_view text, char fill, size_t width);
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, char fill, size_t width);
std::string PadLeft(std::string_view text, size_t width);
std::string ExtractWord(uint8_t n, std::string_view text, std::string_view delimiters);
// At most 10 words of at most 79 characters, upper-cased.
std::vector<std::string> SplitUpperWords(std::string_view text);
// At most 20 words (of the first 79 characters), case kept.
std::vector<std::string> SplitWordsKeepCase(std::string_view text);
std::string ExpandTabs(std::string_view text, uint8_t tab_width);

// Number parsers: on failure return false and set `position` to the 1-based position
// of the first unusable character.
bool TextToInt(std::string_view text, int16_t& value, int& position);
bool TextToByte(std::string_view text, uint8_t& value, int& position);
bool TextToWord(std::string_view text, uint16_t& value, int& position);
bool TextToLong(std::string_view text, int32_t& value, int& position);
std::string LongToText(int64_t value);

// File names and paths. The path utilities read "/" inside a path as "\" and give
// back "\" (a word that begins with "/" is a switch to the commands that read
// switches, and never reaches them).
std::string BackslashSeparators(std::string_view path);
std::string FileNamePart(std::string_view path);   // at most 64
std::string DirectoryPart(std::string_view path);
std::string AddBackslash(std::string_view path);
std::string ExpandPath(std::string_view path);
bool HasExtension(std::string_view name, size_t& dot_position);  // 1-based, 0 none
std::string ForceExtension(std::string_view name, std::string_view extension);
std::string ExtensionPart(std::string_view name);  // at most 3
bool HasWildcards(std::string_view text);
std::string CurrentDirectory();
// On success `path` becomes the full directory path.
bool DirectoryExists(std::string& path);
// On success `name` becomes ExpandPath(name) (a pattern stays a pattern).
bool FileExists(std::string& name);
uint32_t FileSizeOf(std::string_view name);
bool FindOnPath(std::string_view name, std::string& result);
std::string WindowsDirectory();
std::string SystemDirectory();
// A blank drive means the current drive.
std::string VolumeLabel(char drive);

// System queries.
std::optional<std::string> EnvironmentValue(std::string_view name);
// True when playing FAILS.
[[nodiscard]] bool PlaySoundFile(std::string_view wave_file);
