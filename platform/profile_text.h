// Profile (INI) text as Windows reads and edits it, with no file system involved:
// section lines in square brackets, KEY=value entry lines, every other line kept as
// it stands. Section and key names match without regard to ASCII case; the first
// matching entry in the file wins. Any bytes are accepted (binary data, lines of any
// length, entries before the first section) without failing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of `key` in `section`, trimmed of blanks and tabs, with one pair of
// matching surrounding quotes removed; nothing when the key is missing. Entries
// before the first section belong to no section and are never found.
std::optional<std::string> ProfileFindValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// Every entry line ("KEY=value", as written, CR removed) of every section named
// `section`, in file order. Comment lines (";" or "#" first) are left out.
std::vector<std::string> ProfileSectionEntries(std::string_view text,
                                               std::string_view section);

// True when a name or value can be stored: it holds no line break.
bool ProfileTextStorable(std::string_view text);

// The text after one write, with the Windows rules: a value sets the key (replacing
// the first entry, creating the section at the end when missing); no value deletes
// every entry of the key in the section; no key deletes every section of that name.
// All other lines stay as they were. New lines follow the text's own line ending.
// The caller checks ProfileTextStorable first.
std::string ProfileApplyWrite(std::string_view text, std::string_view section,
                              std::optional<std::string_view> key,
                              std::optional<std::string_view> value);

// Windows buffer semantics: a value read into a buffer of `size` keeps at most
// size - 1 characters (nothing for size 0).
std::string ProfileCutToBuffer(std::string_view value, size_t size);
