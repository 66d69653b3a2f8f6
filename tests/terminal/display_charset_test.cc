// The 8-bit sets as the terminal display draws them and reads typed characters back.
#include <gtest/gtest.h>

#include "platform/display_charset.h"

namespace {

// A single case: whether it is the OEM set or the ANSI set, a byte, and the wide character that
// byte must be drawn as.
struct CharsetCase {
  bool oem;
  uint8_t code;
  wchar_t shown;
};

class DisplayCharsetTest : public testing::TestWithParam<CharsetCase> {};

// Checks that the byte is drawn as expected. The reverse lookup is checked only for bytes from 32
// up that do not draw as '?', since control codes and unmapped bytes need not round-trip.
TEST_P(DisplayCharsetTest, ShowsAndReadsBack) {
  const CharsetCase& c = GetParam();
  const DisplayCharset& charset = c.oem ? OemCharset() : AnsiCharset();
  EXPECT_EQ(static_cast<uint32_t>(charset.to_wide[c.code]), static_cast<uint32_t>(c.shown));
  if (c.shown != L'?' && c.code >= 32) {
    EXPECT_EQ(charset.FromWide(c.shown), c.code);
  }
}

// The expected values include ANSI 0x80 to U+20AC and 0x9F to U+0178, and OEM 0xC4 to U+2500 and
// 0x7F to U+2302.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCharsetTest,
    testing::Values(CharsetCase{false, 'A', L'A'}, CharsetCase{false, 0x80, 0x20AC},
                    CharsetCase{false, 0xE9, 0xE9}, CharsetCase{false, 0xAB, 0xAB},
                    CharsetCase{false, 0x9F, 0x178}, CharsetCase{true, 0x82, 0xE9},
                    CharsetCase{true, 0xC4, 0x2500}, CharsetCase{true, 0xDB, 0x2588},
                    CharsetCase{true, 0x7F, 0x2302}, CharsetCase{true, 'z', L'z'}));

// A character that one set lacks becomes '?', even when the other set has it.
TEST(DisplayCharset, TypedCharacterOutsideTheSetIsAQuestionMark) {
  EXPECT_EQ(AnsiCharset().FromWide(0x2500), '?');
  EXPECT_EQ(OemCharset().FromWide(0x20AC), '?');
}

}  // namespace
