// What the DOS layer makes of the things a real home directory holds besides plain
// files: symbolic and hard links (one file under two names).
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/dos/dos_fixture.h"

namespace {

class HostKinds : public DosTest {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    Touch(C("a.txt"), "alpha");
    Touch(C("b.txt"), "alpha");
    Touch(C("dir/inner.txt"), "inner");
    ASSERT_EQ(symlink("a.txt", C("sym.txt").c_str()), 0);
    ASSERT_EQ(link(C("a.txt").c_str(), C("hard.txt").c_str()), 0);
    ASSERT_EQ(symlink("dir", C("linkdir").c_str()), 0);
    ASSERT_EQ(symlink(C("a.txt").c_str(), D("far.txt").c_str()), 0);
  }
};

TEST_F(HostKinds, SameFileIsSameDeviceAndInode) {
  const struct {
    const char* first;
    const char* second;
    bool same;
  } cases[] = {
      {"C:\\A.TXT", "C:\\A.TXT", true},
      {"C:\\A.TXT", "a.txt", true},
      {"C:\\A.TXT", "C:\\SYM.TXT", true},
      {"C:\\SYM.TXT", "C:\\A.TXT", true},
      {"C:\\A.TXT", "C:\\HARD.TXT", true},
      {"C:\\A.TXT", "D:\\FAR.TXT", true},
      {"C:\\DIR\\INNER.TXT", "C:\\LINKDIR\\INNER.TXT", true},
      {"C:/DIR/INNER.TXT", "C:\\LINKDIR\\INNER.TXT", true},
      {"C:\\A.TXT", "C:\\B.TXT", false},  // equal content, another file
      {"C:\\A.TXT", "C:\\NONE.TXT", false},
      {"C:\\NONE.TXT", "C:\\NONE.TXT", false},
      {"C:\\A.TXT", "NUL", false},
      {"NUL", "C:\\NUL", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosSameFile(c.first, c.second), c.same) << c.first << " " << c.second;
  }
}

}  // namespace
