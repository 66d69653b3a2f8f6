// The DOS clock: the host clock plus the machine's offset.
#include <ctime>

#include "tests/dos/dos_fixture.h"

namespace {

class DosClock : public DosTest {};

TEST_F(DosClock, SettingTheDateMovesTheOffsetAndStoresIt) {
  DosDateTime before = DosGetDateTime();
  ASSERT_TRUE(DosSetDate(1999, 12, 31));
  DosDateTime now = DosGetDateTime();
  EXPECT_EQ(now.year, 1999);
  EXPECT_EQ(now.month, 12);
  EXPECT_EQ(now.day, 31);
  EXPECT_EQ(now.day_of_week, 5);  // a Friday
  EXPECT_EQ(now.hour, before.hour) << "the time of day stays (unless midnight passed)";
  EXPECT_NE(Machine().clock_offset_seconds, 0);
  std::string ini = Slurp(root_ + "/platform.ini");
  EXPECT_NE(ini.find("offset=" + std::to_string(Machine().clock_offset_seconds)), std::string::npos)
      << ini;
  uint32_t packed = DosNowPacked();
  EXPECT_EQ(packed >> 16, PackDosDateTime(1999, 12, 31, 0, 0, 0) >> 16);
  // Files still carry the host's own time.
  Touch(C("new.txt"));
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\NEW.TXT", 0, rec), kDosOk);
  EXPECT_NE(rec.time >> 16, packed >> 16);
}

TEST_F(DosClock, SettingTheTime) {
  ASSERT_TRUE(DosSetTime(13, 14, 15, 0));
  DosDateTime now = DosGetDateTime();
  EXPECT_EQ(now.hour, 13);
  EXPECT_EQ(now.minute, 14);
  EXPECT_LE(now.second - 15, 1);
}

// The hundredths given are the clock's: right after setting 13:14:15.50 the clock
// reads that moment plus the little time the two calls took.
TEST_F(DosClock, SettingTheTimeKeepsTheHundredths) {
  ASSERT_TRUE(DosSetTime(13, 14, 15, 50));
  DosDateTime now = DosGetDateTime();
  const int elapsed = (now.minute * 60 + now.second - (14 * 60 + 15)) * 100 + now.hundredths - 50;
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 100);
  EXPECT_EQ(now.hour, 13);
}

TEST_F(DosClock, InvalidValuesChangeNothing) {
  int64_t offset = Machine().clock_offset_seconds;
  const int dates[][3] = {{1979, 1, 1}, {2100, 1, 1}, {2023, 2, 29}, {2023, 13, 1}, {2023, 4, 31}, {2023, 1, 0}};
  for (const auto& d : dates) EXPECT_FALSE(DosSetDate(d[0], d[1], d[2])) << d[0] << "-" << d[1] << "-" << d[2];
  EXPECT_TRUE(DosSetDate(2024, 2, 29));
  offset = Machine().clock_offset_seconds;
  const int times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 100}, {-1, 0, 0, 0}};
  for (const auto& t : times) EXPECT_FALSE(DosSetTime(t[0], t[1], t[2], t[3]));
  EXPECT_EQ(Machine().clock_offset_seconds, offset);
}

}  // namespace

#include "tests/support/test_machine.h"

namespace {

// The offset set by one program is the clock of the next one started.
TEST(DosClockShared, OffsetSurvivesAReload) {
  TempMachine machine;
  machine.LoadInProcess();
  ASSERT_TRUE(DosSetDate(2001, 9, 8));
  int64_t offset = Machine().clock_offset_seconds;
  machine.LoadInProcess();
  EXPECT_EQ(Machine().clock_offset_seconds, offset);
  EXPECT_EQ(DosGetDateTime().year, 2001);
  SetMachine(MachineConfig());
}

}  // namespace
