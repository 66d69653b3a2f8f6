/*
 * Checks the pure text builders behind the DIR command. These are the fixed-width name, attribute
 * and size columns, the listing line cut to 49 characters, the wide-listing items, the sort key
 * for each order, and the reading of switches and of an output file from the command's words. The
 * sort tests order files by plain string comparison of their keys, so they show how each key's
 * layout ranks files. Every input is built in memory; no drive is touched.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/dir_columns.h"
#include "commands/dir_sort_keys.h"
#include "commands/dir_switches.h"
#include "platform/dos.h"

namespace {

TEST(DirColumns, NameAttributeAndSizeColumns) {
  // The name column is one space and then the name padded to twelve characters, so a
  // twelve-character name fills it exactly.
  EXPECT_EQ(DirNameColumn("README.TXT", false), " README.TXT  ");
  EXPECT_EQ(DirNameColumn("README.TXT", true), " readme.txt  ");
  EXPECT_EQ(DirNameColumn("LONGNAME.EXT", false), " LONGNAME.EXT");
  const struct {
    uint8_t attr;
    const char* column;
  } attributes[] = {
      {kAttrHidden | kAttrArchive, " <HA>  "},
      {0, " <N/A> "},
      {kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive, " <HRSA>"},
      {kAttrDirectory, " <DIR> "},
      {kAttrDirectory | kAttrHidden, " <DIR> "},
      {kAttrReadOnly, " <R>   "},
  };
  // Attribute letters always appear in the order H, R, S, A; no bits give <N/A>; and a directory
  // shows <DIR> whatever other bits it carries.
  for (const auto& c : attributes) EXPECT_EQ(DirAttributeColumn(c.attr), c.column);
  EXPECT_EQ(DirSizeColumn(1234, false), "      1234  ");
  // A size of zero and any directory both give a blank column of the same twelve characters.
  EXPECT_EQ(DirSizeColumn(0, false), "            ");
  EXPECT_EQ(DirSizeColumn(4096, true), "            ");
  EXPECT_EQ(DirSizeColumn(5'000'000'000ULL, false), "5000000000  ");  // never wrapped
}

TEST(DirColumns, DateTimeTextAndTheLineCutAt49) {
  const uint32_t stamp = PackDosDateTime(1993, 3, 7, 14, 5, 8);
  EXPECT_EQ(DirDateTimeText(stamp), "07/03/1993  14:05:08");
  // The three columns take 13 + 7 + 12 = 32 characters and the date text 20 more. Cutting at 49
  // drops the seconds ":08".
  EXPECT_EQ(DirListingLine(" README.TXT  ", " <A>   ", "      1234  ", stamp),
            " README.TXT   <A>         1234  07/03/1993  14:05");
  EXPECT_EQ(DirListingLine(" SUB         ", " <DIR> ", "            ", stamp).size(), 49u);
}

TEST(DirColumns, WideItems) {
  // Every wide item is fifteen characters, with directories shown in brackets.
  EXPECT_EQ(DirWideItem("README.TXT", false), "README.TXT     ");
  EXPECT_EQ(DirWideItem("SUB", true), "[SUB]          ");
  EXPECT_EQ(DirWideItem("..", true), "[..]           ");
}

// Builds the columns just as a listing with upper-case names would.
DirFileColumns Columns(const char* name, uint8_t attr, uint64_t size, uint32_t stamp,
                       const char* extension) {
  DirFileColumns c;
  c.name = DirNameColumn(name, false);
  c.attribute = DirAttributeColumn(attr);
  c.size = DirSizeColumn(size, false);
  c.stamp = stamp;
  c.extension = extension;
  return c;
}

TEST(DirSortKeys, KeysOfEveryOrder) {
  const uint32_t stamp = PackDosDateTime(1993, 3, 7, 14, 5, 8);
  const DirFileColumns c = Columns("AB.TXT", kAttrArchive, 1234, stamp, "TXT");
  // Trailing padding after the name becomes '?'. The size, date and extension keys place this
  // marked name after their leading field.
  EXPECT_EQ(MarkedNameColumn(" AB.TXT      "), " AB.TXT??????");
  EXPECT_EQ(DirSortKey(DirOrder::kName, c), " AB.TXT       <A>         1234  07/03/1993  14:05");
  EXPECT_EQ(DirSortKey(DirOrder::kSize, c), "      1234   AB.TXT?????? <A>   07/03/1993  14:05");
  EXPECT_EQ(DirSortKey(DirOrder::kDate, c),
            std::to_string(static_cast<int32_t>(stamp)) + "  AB.TXT?????? <A>         1234  ");
  EXPECT_EQ(DirSortKey(DirOrder::kExtension, c),
            "TXT  AB.TXT?????? <A>         1234   " + std::to_string(static_cast<int32_t>(stamp)));
  const DirFileColumns none = Columns("README", kAttrArchive, 1, stamp, "");
  // A name without an extension gets '*' in the extension field. '*' compares below every digit
  // and letter, so such names sort first.
  EXPECT_EQ(DirSortKey(DirOrder::kExtension, none).substr(0, 4), "*   ");
}

// Names of `files` in the order of their keys.
std::vector<std::string> Ordered(DirOrder order, std::vector<DirFileColumns> files) {
  // The keys are the whole ordering: files are compared only as strings, never as numbers.
  std::sort(files.begin(), files.end(), [order](const auto& a, const auto& b) {
    return DirSortKey(order, a) < DirSortKey(order, b);
  });
  std::vector<std::string> names;
  // Takes the name back out of its column, from after the leading space up to the first padding
  // space.
  for (const DirFileColumns& f : files) names.push_back(f.name.substr(1, f.name.find(' ', 1) - 1));
  return names;
}

TEST(DirSortKeys, SizeOrderPutsEmptyFilesFirstAndAFullAttributeSetTenTimesHigher) {
  const uint32_t t = PackDosDateTime(2000, 1, 1, 0, 0, 0);
  const uint8_t all = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
  // Sizes are right-aligned, so as text they compare as numbers would. The blank column of the
  // zero-length file starts with spaces, which sort below any digit, giving 0, 7, 1000, 1234,
  // 12345, 99999.
  const std::vector<std::string> expected = {"EMPTY", "SMALL", "MID", "ALL", "BIG", "HUGE"};
  EXPECT_EQ(Ordered(DirOrder::kSize, {Columns("HUGE", kAttrArchive, 99999, t, ""),
                                      Columns("ALL", all, 1234, t, ""),
                                      Columns("SMALL", kAttrArchive, 7, t, ""),
                                      Columns("BIG", kAttrArchive, 12345, t, ""),
                                      Columns("MID", kAttrArchive, 1000, t, ""),
                                      Columns("EMPTY", kAttrArchive, 0, t, "")}),
            expected);
}

TEST(DirSortKeys, DateOrderComparesTheStampAsDecimalText) {
  const auto at = [](int year) { return PackDosDateTime(year, 1, 1, 0, 0, 0); };
  // 1982 has an 8-digit stamp ("69...") and sorts after 1995 ("50...") and before
  // 2001 ("70..."); stamps with the same number of digits sort by date.
  const std::vector<std::string> expected = {"Y1995", "Y1982", "Y2001", "Y2008"};
  EXPECT_EQ(Ordered(DirOrder::kDate, {Columns("Y1982", kAttrArchive, 1, at(1982), ""),
                                      Columns("Y2008", kAttrArchive, 1, at(2008), ""),
                                      Columns("Y1995", kAttrArchive, 1, at(1995), ""),
                                      Columns("Y2001", kAttrArchive, 1, at(2001), "")}),
            expected);
}

TEST(DirSortKeys, ExtensionOrderPutsNamesWithoutExtensionFirst) {
  const uint32_t t = PackDosDateTime(2000, 1, 1, 0, 0, 0);
  // The extension "1" sorts before the letters. The two TXT files are then split by the name that
  // follows the extension in the key.
  const std::vector<std::string> expected = {"MAKEFILE", "B.1", "C.BAT", "A.TXT", "Z.TXT"};
  EXPECT_EQ(Ordered(DirOrder::kExtension, {Columns("Z.TXT", kAttrArchive, 1, t, "TXT"),
                                           Columns("C.BAT", kAttrArchive, 1, t, "BAT"),
                                           Columns("MAKEFILE", kAttrArchive, 1, t, ""),
                                           Columns("A.TXT", kAttrArchive, 1, t, "TXT"),
                                           Columns("B.1", kAttrArchive, 1, t, "1")}),
            expected);
}

TEST(DirSwitches, SecondCharacterDecidesAndSizeWinsOverDateOverExtension) {
  const struct {
    std::vector<std::string> words;
    bool lower, sub, wide;
    DirOrder order;
  } cases[] = {
      {{"*.*", "/L"}, true, false, false, DirOrder::kName},
      {{"*.*", "/s", "/w"}, false, true, true, DirOrder::kName},
      {{"*.*", "/OS"}, false, false, false, DirOrder::kSize},
      {{"*.*", "/OE", "/OD"}, false, false, false, DirOrder::kDate},
      {{"*.*", "/OE", "/OD", "/OS"}, false, false, false, DirOrder::kSize},
      {{"*.*", "/OE"}, false, false, false, DirOrder::kExtension},
      {{"*.*", "/O:S"}, false, false, false, DirOrder::kName},
      {{"*.*", "/ON", "/P", "/O"}, false, false, false, DirOrder::kName},
      {{"*.*", "/LOUD"}, true, false, false, DirOrder::kName},
      {{"*.*", "X/S"}, false, false, false, DirOrder::kName},
  };
  // A word starting with '/' is read by its second character in either case, so /LOUD counts as
  // /L, and X/S is no switch. An order is read from the letter after O, so /O:S and a bare /O keep
  // name order; among several orders, size beats date and date beats extension, whatever their
  // place.
  for (const auto& c : cases) {
    const DirSwitches s = ReadDirSwitches(WordList{c.words});
    EXPECT_EQ(s.lower, c.lower);
    EXPECT_EQ(s.subdirectories, c.sub);
    EXPECT_EQ(s.wide, c.wide);
    EXPECT_EQ(OrderOf(s), c.order);
  }
}

TEST(DirOutputFile, FileAfterTheLastGreaterThanWithAWordAfterIt) {
  const struct {
    std::vector<std::string> words;
    const char* file;  // "" for the console
  } cases[] = {
      {{"*.*", ">", "LIST.TXT"}, "LIST.TXT"},
      {{"*.*", ">LIST.TXT"}, ""},
      {{"*.*", ">"}, ""},
      {{"SUB", "/OS", ">", "A.TXT"}, "A.TXT"},
      {{"*.*", ">", "A.TXT", ">", "B.TXT"}, "B.TXT"},
      {{"*.*", ">", "A.TXT", ">"}, "A.TXT"},
      {{"*.*", "X", "Y"}, ""},
  };
  for (const auto& c : cases) {
    // Only a ">" standing as its own word with a word after it names a file, and the last such
    // pair wins. A lone ">" at the end is ignored, and no pair gives no value, read here as the
    // console.
    const auto file = DirOutputFile(WordList{c.words});
    EXPECT_EQ(file.value_or(""), c.file);
  }
}

}  // namespace
