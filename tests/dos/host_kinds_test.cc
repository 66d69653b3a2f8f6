// What the DOS layer makes of the things a real home directory holds besides plain
// files: symbolic and hard links (one file under two names), FIFOs, sockets and
// devices (no files at all).
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstring>
#include <set>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

// Creating a file under a name that is a symbolic link: a link to an existing file is
// written through (as cp does); a link that leads nowhere is refused, and neither the
// link nor anything where it points changes.
TEST_F(HostKinds, CreateThroughALink) {
  ASSERT_EQ(symlink(D("outside/new.txt").c_str(), C("dangling.txt").c_str()), 0);
  ASSERT_EQ(symlink("nowhere.txt", C("near.txt").c_str()), 0);
  std::filesystem::create_directory(D("outside"));
  const struct {
    const char* name;
    int result;
    const char* lands_in;  // the host file that holds the bytes afterwards, or ""
  } cases[] = {
      {"C:\\DANGLING.TXT", kDosAccessDenied, ""},
      {"C:\\NEAR.TXT", kDosAccessDenied, ""},
      {"C:\\SYM.TXT", kDosOk, "a.txt"},
      {"C:\\NEW.TXT", kDosOk, "new.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DosFile file;
    EXPECT_EQ(file.Create(c.name), c.result);
    if (c.result == kDosOk) {
      size_t written = 0;
      EXPECT_EQ(file.Write("new", 3, written), kDosOk);
      EXPECT_EQ(file.Close(), kDosOk);
      EXPECT_EQ(Slurp(C(c.lands_in)), "new");
    } else {
      EXPECT_FALSE(file.IsOpen());
    }
  }
  EXPECT_FALSE(std::filesystem::exists(D("outside/new.txt")));
  EXPECT_FALSE(std::filesystem::exists(C("nowhere.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(C("dangling.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(C("near.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(C("sym.txt")));
}

// One block of a copy between two open files, moved by the kernel where both are
// host files and through the buffer otherwise: the counts say what was read and
// written, and the end of the source is a block shorter than asked.
TEST_F(HostKinds, CopyBlockMovesWhatTheSourceHolds) {
  std::string data(70000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % 251);
  Touch(C("big.dat"), data);
  const struct {
    const char* target;
    const char* host;  // where the bytes land, or "" for a device
  } cases[] = {{"C:\\COPY.DAT", "copy.dat"}, {"D:\\COPY.DAT", ""}, {"NUL", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    DosFile source, target;
    ASSERT_EQ(source.OpenMode("C:\\BIG.DAT", 0), kDosOk);
    ASSERT_EQ(target.Create(c.target), kDosOk);
    std::vector<char> buffer(32768);
    std::vector<size_t> gots;
    for (;;) {
      size_t got = 0, written = 0;
      ASSERT_EQ(source.CopyBlockTo(target, buffer.data(), buffer.size(), got, written), kDosOk);
      EXPECT_EQ(written, got);
      gots.push_back(got);
      if (got < buffer.size()) break;
    }
    EXPECT_EQ(gots, (std::vector<size_t>{32768, 32768, 70000 - 65536}));
    EXPECT_EQ(target.Close(), kDosOk);
    if (*c.host != 0) {
      EXPECT_TRUE(Slurp(C(c.host)) == data);
    }
  }
  EXPECT_TRUE(Slurp(D("copy.dat")) == data);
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

// Host files named like DOS devices get hashed names like any name that does not
// fit, so wildcards reach the files, not the devices.
TEST_F(DosTest, HostFilesNamedLikeDevicesGetHashedNames) {
  const std::vector<std::string> hosts = {"con", "nul.txt", "prn.doc", "lpt1", "LPT2.X",
                                          "Con.Txt"};
  for (const std::string& host : hosts) Touch(C("dev/" + host), "file " + host);
  Touch(C("dev/aux.txt"), "file aux.txt");  // not a device here: keeps its name
  constexpr uint8_t kFiles = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
  const std::vector<std::string> names = List("C:\\DEV\\*.*", kFiles);
  ASSERT_EQ(names.size(), hosts.size() + 1);
  std::set<std::string> contents;
  for (const std::string& name : names) {
    EXPECT_FALSE(DosIsDeviceName(name)) << name;
    DosFile file;
    ASSERT_EQ(file.OpenMode("C:\\DEV\\" + name, 0), kDosOk) << name;
    EXPECT_FALSE(file.IsDevice()) << name;
    char buffer[64];
    size_t got = 0;
    ASSERT_EQ(file.Read(buffer, sizeof buffer, got), kDosOk);
    contents.insert(std::string(buffer, got));
  }
  EXPECT_EQ(contents.size(), names.size());  // each name reached its own file
  EXPECT_NE(std::find(names.begin(), names.end(), "AUX.TXT"), names.end());
  // The device names themselves stay the devices, in that directory too.
  for (const char* device : {"C:\\DEV\\CON", "C:\\DEV\\NUL.TXT", "C:\\DEV\\nul.txt"}) {
    DosFile file;
    ASSERT_EQ(file.OpenMode(device, 1), kDosOk) << device;
    EXPECT_TRUE(file.IsDevice()) << device;
  }
  EXPECT_EQ(Slurp(C("dev/nul.txt")), "file nul.txt");
}

// More names sharing their first letters and extension than three hash characters
// tell apart (36^3 = 46,656): every entry still gets its own name.
TEST_F(DosTest, CrowdedDirectoryGivesEveryEntryAUniqueName) {
  constexpr int kFiles = 47000;
  std::filesystem::create_directories(C("crowd"));
  char name[64];
  for (int i = 1; i <= kFiles; ++i) {
    std::snprintf(name, sizeof name, "data_%06d.json", i);
    int fd = open(C(std::string("crowd/") + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << name;
    close(fd);
  }
  Touch(C("crowd/data_000001.json"), "first");
  const std::vector<std::string> names = List("C:\\CROWD\\*.*", kAttrArchive);
  ASSERT_EQ(names.size(), static_cast<size_t>(kFiles));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  size_t found_first = 0;
  for (const std::string& dos_name : names) {
    EXPECT_LE(dos_name.size(), 12u) << dos_name;
    EXPECT_NE(dos_name.find('~'), std::string::npos) << dos_name;
  }
  // Names reach their files.
  for (const std::string& dos_name : names) {
    if (dos_name.rfind("DATA~", 0) != 0) continue;
    FileStamp stamp;
    if (DosGetFTime("C:\\CROWD\\" + dos_name, stamp) != kDosOk) ADD_FAILURE() << dos_name;
    if (++found_first == 3) break;
  }
  EXPECT_EQ(found_first, 3u);
}

}  // namespace
