// The colour scheme: names, numbers, the three "Attention" boxes and the fallback to
// the system colours.
#include <gtest/gtest.h>

#include "foundation/colour_scheme.h"
#include "tests/console/console_test_util.h"
#include "tests/support/test_machine.h"

namespace {

// Checks the parsing of colour names and numbers and of wallpaper names. It also checks
// ReadColourScheme, which reads TEXT-COLOR, TEXT-BACKGROUND and WALLPAPER from the [nuv] section
// of an INI file on the emulated drive. A missing or empty value turns the scheme off with no
// message. An invalid value turns it off and shows one Attention box with a beep, caught by the
// recording console. CurrentDisplayColours gives the stored colours when the scheme is enabled,
// and the white brush when it is not.
struct ColourCase {
  std::string value;
  bool valid;
  uint32_t rgb;
};

class ColourValueTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourValueTest, NamesAndNumbers) {
  // Start from a value no case expects, so a parse that reports success without writing is caught.
  uint32_t rgb = 0x12345678;
  EXPECT_EQ(ParseColourValue(GetParam().value, rgb), GetParam().valid) << GetParam().value;
  if (GetParam().valid) {
    EXPECT_EQ(rgb, GetParam().rgb) << GetParam().value;
  }
}

// Names give values with red in the lowest byte, as RED is 0x0000FF and BLUE 0xFF0000. A decimal
// number is taken as the value itself, so 255 is 0x0000FF and 65280 is 0x00FF00. Hex digits such
// as 12AB are refused, and so is DARKGRAY, which is only a wallpaper name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourValueTest,
    testing::Values(ColourCase{"CYAN", true, 0xFFFF00}, ColourCase{"WHITE", true, 0xFFFFFF},
                    ColourCase{"BLACK", true, 0x000000}, ColourCase{"RED", true, 0x0000FF},
                    ColourCase{"GREEN", true, 0x00FF00}, ColourCase{"BLUE", true, 0xFF0000},
                    ColourCase{"YELLOW", true, 0x00FFFF}, ColourCase{"MAGENTA", true, 0xFF00FF},
                    ColourCase{"GRAY", true, 0x808080}, ColourCase{"DARKYELLOW", true, 0x0186AA},
                    ColourCase{"255", true, 0x0000FF}, ColourCase{"65280", true, 0x00FF00},
                    ColourCase{"0", true, 0}, ColourCase{"PURPLE", false, 0},
                    ColourCase{"12AB", false, 0}, ColourCase{"DARKGRAY", false, 0}));

struct WallpaperCase {
  std::string value;
  bool valid;
  uint16_t brush;
};

class WallpaperValueTest : public testing::TestWithParam<WallpaperCase> {};

// ParseWallpaperValue maps the five grey names to the brush numbers listed and takes a plain
// number as it is. Colour names such as CYAN are refused.
TEST_P(WallpaperValueTest, NamesAndNumbers) {
  uint16_t brush = 99;
  EXPECT_EQ(ParseWallpaperValue(GetParam().value, brush), GetParam().valid) << GetParam().value;
  if (GetParam().valid) {
    EXPECT_EQ(brush, GetParam().brush) << GetParam().value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallpaperValueTest,
    testing::Values(WallpaperCase{"BLACK", true, 4}, WallpaperCase{"WHITE", true, 0},
                    WallpaperCase{"DARKGRAY", true, 3}, WallpaperCase{"LIGHTGRAY", true, 1},
                    WallpaperCase{"GRAY", true, 2}, WallpaperCase{"5", true, 5},
                    WallpaperCase{"CYAN", false, 0}, WallpaperCase{"X1", false, 0}));

// One settings file: its [nuv] lines, whether the scheme comes out enabled and with which values,
// and the Attention box expected.
struct SchemeCase {
  const char* name;
  std::string ini;  // the [nuv] section's lines
  bool enabled;
  uint32_t text, background;
  uint16_t wallpaper;
  std::string box;  // the "Attention" box's text, "" when there is none
};

class ColourSchemeFileTest : public testing::TestWithParam<SchemeCase> {};

// Each case gets its own machine, with NUV.INI under C:\NUV, and a recording console to catch any
// message box.
TEST_P(ColourSchemeFileTest, ReadsTheSettingsFile) {
  const SchemeCase& c = GetParam();
  TempMachine machine;
  machine.LoadInProcess();
  WriteHostFile(machine.DriveC() + "/NUV/NUV.INI", "[nuv]\n" + c.ini);
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ColourScheme scheme = ReadColourScheme("C:\\NUV\\NUV.INI");
  EXPECT_EQ(scheme.enabled, c.enabled);
  if (c.enabled) {
    EXPECT_EQ(scheme.text_colour, c.text);
    EXPECT_EQ(scheme.background_colour, c.background);
    EXPECT_EQ(scheme.wallpaper, c.wallpaper);
  }
  if (c.box.empty()) {
    EXPECT_TRUE(record.boxes.empty());
    EXPECT_EQ(record.beeps, 0);
  } else {
    // An invalid value gives exactly one box and one beep, with no icon, no Yes/No buttons and
    // owned false; its two lines are joined by | for the comparison.
    ASSERT_EQ(record.boxes.size(), 1u);
    EXPECT_EQ(record.beeps, 1);
    const DisplayBox& box = record.boxes[0];
    EXPECT_EQ(box.caption, "Attention");
    EXPECT_FALSE(box.yes_no);
    EXPECT_FALSE(box.owned);
    EXPECT_EQ(box.icon, BoxIcon::kNone);
    EXPECT_EQ(box.lines[0] + "|" + box.lines[1], c.box);
  }
}

// Values are accepted in lower case and with blanks around them. In BadBackground the wallpaper
// PINK is invalid too, but only the background is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourSchemeFileTest,
    testing::Values(
        SchemeCase{"Names", "TEXT-COLOR=yellow\nTEXT-BACKGROUND=BLUE\nWALLPAPER=darkgray\n",
                   true, 0x00FFFF, 0xFF0000, 3, ""},
        SchemeCase{"NumbersAndBlanks", "TEXT-COLOR= 255 \nTEXT-BACKGROUND=0\nWALLPAPER=5\n",
                   true, 0x0000FF, 0, 5, ""},
        SchemeCase{"MissingKeyIsSilent", "TEXT-COLOR=RED\nTEXT-BACKGROUND=BLUE\n", false, 0, 0,
                   0, ""},
        SchemeCase{"EmptyValueIsSilent", "TEXT-COLOR=RED\nTEXT-BACKGROUND=\nWALLPAPER=BLACK\n",
                   false, 0, 0, 0, ""},
        SchemeCase{"BadText", "TEXT-COLOR=PURPLE\nTEXT-BACKGROUND=BLUE\nWALLPAPER=BLACK\n",
                   false, 0, 0, 0,
                   "You have an invalid Text Color in NUV.INI.|"
                   "I will use the default color settings."},
        SchemeCase{"BadBackground", "TEXT-COLOR=RED\nTEXT-BACKGROUND=SKY\nWALLPAPER=PINK\n",
                   false, 0, 0, 0,
                   "You have an invalid Background Color in NUV.INI.|"
                   "I will use the default color settings."},
        SchemeCase{"BadWallpaper", "TEXT-COLOR=RED\nTEXT-BACKGROUND=BLUE\nWALLPAPER=CYAN\n",
                   false, 0, 0, 0,
                   "You have an invalid Wallpaper color in |"
                   "NUV.INI. I will use the default color settings."}),
    [](const testing::TestParamInfo<SchemeCase>& p) { return p.param.name; });

// An empty path means no settings file: the scheme is disabled and no box is shown.
TEST(ColourScheme, NoFileDisablesSilently) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  EXPECT_FALSE(ReadColourScheme("").enabled);
  EXPECT_TRUE(record.boxes.empty());
}

// The scheme is saved and put back at the end, because GetColourScheme returns one global that all
// tests share. A disabled scheme reports the white brush whatever wallpaper it holds, while an
// enabled one passes its stored values through.
TEST(ColourScheme, DisabledUsesSystemColoursAndWhiteBrush) {
  ColourScheme saved = GetColourScheme();
  GetColourScheme() = ColourScheme{false, 0x0000FF, 0x00FF00, kBlackBrush};
  DisplayColours colours = CurrentDisplayColours();
  EXPECT_FALSE(colours.enabled);
  EXPECT_EQ(colours.wallpaper, kWhiteBrush);
  GetColourScheme() = ColourScheme{true, 0x0000FF, 0x00FF00, kBlackBrush};
  colours = CurrentDisplayColours();
  EXPECT_TRUE(colours.enabled);
  EXPECT_EQ(colours.text, 0x0000FFu);
  EXPECT_EQ(colours.background, 0x00FF00u);
  EXPECT_EQ(colours.wallpaper, kBlackBrush);
  GetColourScheme() = saved;
}

}  // namespace
