// DOS wildcard rules over 8.3 names.
#include "platform/dos_wildcard.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a pattern, an 8.3 name, and whether WildcardMatches must accept the pair.
struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// Rules the rows fix: a bare "*" with no dot matches only names without an extension, "*."
// likewise refuses any extension, "?" also matches the blank padding of a short part, and a
// pattern part longer than 8 or 3 is cut before comparing.
const WildcardCase kCases[] = {
    {"*.*", "README.TXT", true},
    {"*.*", "README", true},
    {"*.*", ".", true},
    {"*", "README", true},
    {"*", "README.TXT", false},
    {"*.", "README", true},
    {"*.", "README.TXT", false},
    {"*.TXT", "README.TXT", true},
    {"*.TXT", "README.TX", false},
    {"R*.T?T", "README.TXT", true},
    {"R*.T?T", "README.TAT", true},
    {"R*.T?T", "ADME.TXT", false},
    {"?", "A", true},
    {"?", "AB", false},
    {"??", "A", true},            // ? also matches the padding
    {"A?C", "AC", false},
    {"A*B.TXT", "AXYZ.TXT", true},  // after * the rest of the part is ignored
    {"README.TXT", "README.TXT", true},
    {"README.TXT", "README.TX", false},
    {"*.T*", "A.TXT", true},
    {"*.T*", "A.BAT", false},
    {"LONGNAMEXX.TXT", "LONGNAME.TXT", true},  // parts are cut to 8 and 3
    {"..", "..", true},
    {".", "..", false},
    {"????????.???", "12345678.123", true},
};

TEST(Wildcards, DosRules) {
  for (const auto& c : kCases) {
    // Each mismatch is reported with its pattern and name, so one failing row does not hide the
    // others.
    EXPECT_EQ(WildcardMatches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
