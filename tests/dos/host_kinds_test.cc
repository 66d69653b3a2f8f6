// What the DOS layer makes of the things a real home directory holds besides plain
// files: symbolic and hard links (one file under two names), FIFOs, sockets and
// devices (no files at all).
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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

// A FIFO, a socket and devices beside a plain file. Every open of them must come
// back at once: a FIFO opened for reading would wait for a writer for ever.
class SpecialFiles : public DosTest {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    Touch(C("plain.txt"), "plain");
    ASSERT_EQ(mkfifo(C("pipe").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", C("zero").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", C("null.dev").c_str()), 0);
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = C("sock");
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
    DosTest::TearDown();
  }
  static bool IsFifo(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }
  int socket_ = -1;
};

TEST_F(SpecialFiles, AreNeverOpenedAsFiles) {
  for (const char* name : {"C:\\PIPE", "C:\\ZERO", "C:\\NULL.DEV", "C:\\SOCK"}) {
    for (uint8_t mode : {0, 1, 2}) {
      DosFile file;
      EXPECT_EQ(file.OpenMode(name, mode), kDosAccessDenied) << name << " mode " << int(mode);
      EXPECT_FALSE(file.IsOpen()) << name;
    }
    DosFile file;
    EXPECT_EQ(file.Create(name), kDosAccessDenied) << name;
  }
  EXPECT_TRUE(IsFifo(C("pipe")));
  // A plain file still opens.
  DosFile file;
  EXPECT_EQ(file.OpenMode("C:\\PLAIN.TXT", 0), kDosOk);
}

TEST_F(SpecialFiles, AreListedAsSystemFilesOfNoSize) {
  EXPECT_EQ(List("C:\\*.*", 0), std::vector<std::string>({"PLAIN.TXT"}));
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\ZERO", kAttrSystem, rec), kDosOk);
  EXPECT_EQ(rec.attr & kAttrSystem, kAttrSystem);
  EXPECT_EQ(rec.size, 0u);
  for (const char* name : {"C:\\PIPE", "C:\\ZERO", "C:\\SOCK"}) {
    uint8_t attr = 0;
    EXPECT_EQ(DosGetFAttr(name, attr), kDosOk) << name;
    EXPECT_EQ(attr & kAttrSystem, kAttrSystem) << name;
    EXPECT_EQ(DosSetFAttr(name, kAttrArchive), kDosAccessDenied) << name;
  }
  uint8_t attr = 0;
  EXPECT_EQ(DosGetFAttr("C:\\PLAIN.TXT", attr), kDosOk);
  EXPECT_EQ(attr & kAttrSystem, 0);
}

}  // namespace
