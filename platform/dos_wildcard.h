// DOS wildcard matching: a pattern and a name are both spread into the 11 characters
// of a directory entry (8 for the name, 3 for the extension, padded with blanks); "*"
// fills the rest of its part with "?", and "?" matches any character or the padding.
// So "*.*" matches everything and "*" alone only names without an extension.
#pragma once

#include <array>
#include <string_view>

using FcbName = std::array<char, 11>;

// Spreads an upper-case 8.3 name (or pattern) into its 11-character form; "." and
// ".." keep their dots in the name part.
FcbName ToFcbName(std::string_view name);
bool FcbMatches(const FcbName& pattern, const FcbName& name);
bool WildcardMatches(std::string_view pattern, std::string_view name);
