// Drives, current directories, DOS path mapping, limits and error codes.
#include <unistd.h>

#include <climits>

#include "tests/dos/dos_fixture.h"

namespace {

class DosPaths : public DosTest {};

// Gives an empty string when getcwd fails, such as for a path longer than the buffer.
std::string HostCwd() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

// Changing directory through the DOS layer also moves the host process into the mapped directory,
// and each drive keeps its own current directory.
TEST_F(DosPaths, CurrentDirectoriesPerDriveAndTheHostFollows) {
  std::filesystem::create_directories(C("work/deep"));
  std::filesystem::create_directories(D("data"));
  std::string out;
  ASSERT_EQ(DosChDir("C:\\WORK\\DEEP"), kDosOk);
  ASSERT_EQ(DosGetCurDir(0, out), kDosOk);
  EXPECT_EQ(out, "C:\\WORK\\DEEP");
  EXPECT_EQ(HostCwd(), C("work/deep"));
  ASSERT_EQ(DosChDir("D:\\DATA"), kDosOk);
  EXPECT_EQ(DosCurrentDrive(), 4);
  EXPECT_EQ(HostCwd(), D("data"));
  ASSERT_EQ(DosGetCurDir(3, out), kDosOk);
  EXPECT_EQ(out, "C:\\WORK\\DEEP") << "each drive keeps its own directory";
  // A bare drive letter switches drive and returns to the directory that drive kept.
  ASSERT_EQ(DosChDir("C:"), kDosOk);
  EXPECT_EQ(DosCurrentDrive(), 3);
  EXPECT_EQ(HostCwd(), C("work/deep"));
  ASSERT_EQ(DosChDir(".."), kDosOk);
  ASSERT_EQ(DosGetCurDir(0, out), kDosOk);
  EXPECT_EQ(out, "C:\\WORK");
  ASSERT_EQ(DosChDir("..\\..\\..\\.."), kDosOk) << ".. stops at the root";
  ASSERT_EQ(DosGetCurDir(0, out), kDosOk);
  EXPECT_EQ(out, "C:\\");
  // Drive numbers count from 3 for C:, so 17 names no drive here.
  EXPECT_EQ(DosGetCurDir(17, out), kDosInvalidDrive);
}

struct ErrorCase {
  const char* path;
  int chdir_result;
};

TEST_F(DosPaths, ChangeDirectoryErrors) {
  Touch(C("file.txt"));
  std::filesystem::create_directories(C("dir"));
  const ErrorCase cases[] = {
      {"Q:\\", kDosInvalidDrive},       {"1:\\", kDosInvalidDrive},
      {"C:\\NODIR", kDosPathNotFound},  {"C:\\FILE.TXT", kDosPathNotFound},
      {"C:\\DI*", kDosPathNotFound},    {"C:\\A|B", kDosInvalidName},
      {"C:\\..\\..\\DIR", kDosOk},      {"c:/dir", kDosOk},
      {"", kDosPathNotFound},
  };
  for (const auto& c : cases) {
    // Each case starts from the root, so relative paths do not depend on earlier cases.
    ASSERT_EQ(DosChDir("C:\\"), kDosOk);
    EXPECT_EQ(DosChDir(c.path), c.chdir_result) << c.path;
  }
}

// Worked count: "C:" is 2 characters and each "\DIRNAMEn" is 9, so seven levels make 65 and an
// eighth makes 74.
TEST_F(DosPaths, DeepDirectoriesStopAtTheDosLimit) {
  // "C:" + 7 levels of "\DIRNAME8" is 65 characters; one more passes 66.
  std::string dos = "C:";
  int made = 0;
  for (int level = 0; level < 10; ++level) {
    std::string next = dos + "\\DIRNAME" + std::to_string(level % 10);
    int result = DosMkDir(next);
    if (result != kDosOk) {
      EXPECT_EQ(result, kDosPathNotFound);
      // The failure must be due to length, not some other error.
      EXPECT_GT(next.size(), kDosDirectoryPathMax);
      break;
    }
    dos = next;
    ++made;
  }
  EXPECT_EQ(made, 7);
  EXPECT_EQ(DosChDir(dos), kDosOk);
  // A deeper host directory exists but cannot be entered.
  std::string host = C("dirname0/dirname1/dirname2/dirname3/dirname4/dirname5/dirname6/toodeep8");
  std::filesystem::create_directories(host);
  // Resolved against the current directory, seven levels deep, where one more level passes the
  // limit.
  EXPECT_EQ(DosChDir("TOODEEP8"), kDosPathNotFound);
  SearchRec rec;
  EXPECT_EQ(DosFindFirst("TOODEEP8", kAttrDirectory, rec), kDosOk) << "still listed";
  // A search inside the too-deep directory fails even though the directory itself is listed.
  EXPECT_EQ(DosFindFirst("TOODEEP8\\*.*", 0x37, rec), kDosPathNotFound);
}

struct FullNameCase {
  const char* name;
  const char* full;
};

TEST_F(DosPaths, FullNameExpansion) {
  std::filesystem::create_directories(C("work"));
  Touch(C("work/A Long Name.txt"));
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  std::string long_dos = List("C:\\WORK\\*.TXT", 0).at(0);
  // Relative names resolve against C:\WORK, .. stops at the root, . is dropped, a bare drive gives
  // that drive's current directory, a trailing backslash is dropped and wildcards are kept; an
  // unknown drive gives an empty string.
  const FullNameCase cases[] = {
      {"file.txt", "C:\\WORK\\FILE.TXT"},
      {"..\\x.txt", "C:\\X.TXT"},
      {"..\\..\\..\\x.txt", "C:\\X.TXT"},
      {"\\a\\.\\b", "C:\\A\\B"},
      {"C:", "C:\\WORK"},
      {"D:x", "D:\\X"},
      {"longfilename.text", "C:\\WORK\\LONGFILE.TEX"},
      {"sub\\", "C:\\WORK\\SUB"},
      {"*.*", "C:\\WORK\\*.*"},
      {"Q:\\x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DosFullName(c.name), c.full) << c.name;
  // A long name that exists maps to its hashed short name, while one that does not exist, as
  // longfilename.text above, is cut to 8.3.
  EXPECT_EQ(DosFullName("a long name.txt"), "C:\\WORK\\" + long_dos);
}

TEST_F(DosPaths, FileSearchAlongADirectoryList) {
  Touch(C("bin/tool.com"));
  Touch(D("utils/tool.com"));
  Touch(D("utils/only.bat"));
  Touch(C("here.txt"));
  // HERE.TXT lies in C:\, which is not on the list, so the search also looks outside the given
  // directories.
  EXPECT_EQ(DosFileSearch("here.txt", "C:\\BIN;D:\\UTILS"), "C:\\HERE.TXT");
  // When two listed directories hold the name, the earlier one wins.
  EXPECT_EQ(DosFileSearch("tool.com", "C:\\BIN;D:\\UTILS"), "C:\\BIN\\TOOL.COM");
  // A missing directory, an empty entry and a trailing backslash are all passed over.
  EXPECT_EQ(DosFileSearch("only.bat", "C:\\NOWHERE;;D:\\UTILS\\"), "D:\\UTILS\\ONLY.BAT");
  EXPECT_EQ(DosFileSearch("none.exe", "C:\\BIN;D:\\UTILS"), "");
  EXPECT_EQ(DosFileSearch("BIN", "C:\\"), "") << "a directory is not a file";
  // A name that already has a path is checked as given.
  EXPECT_EQ(DosFileSearch("D:\\UTILS\\ONLY.BAT", ""), "D:\\UTILS\\ONLY.BAT");
}

TEST_F(DosPaths, HostAndDosPathsMapBothWays) {
  Touch(C("Some Dir/file.txt"));
  std::string dos;
  ASSERT_EQ(HostToDosPath(C("Some Dir/file.txt"), dos), kDosOk);
  std::string dir_name = List("C:\\*.*", kAttrDirectory).at(0);
  // The directory's long name appears as its short form, read back from a listing.
  EXPECT_EQ(dos, "C:\\" + dir_name + "\\FILE.TXT");
  std::string host;
  ASSERT_EQ(DosToHostPath(dos, host), kDosOk);
  EXPECT_EQ(host, C("Some Dir/file.txt"));
  ASSERT_EQ(HostToDosPath(D(""), dos), kDosOk);
  EXPECT_EQ(dos, "D:\\");
  EXPECT_EQ(HostToDosPath("/definitely/not/mapped", dos), kDosPathNotFound);
  ASSERT_EQ(DosToHostPath("D:\\NEW.TXT", host), kDosOk) << "a new name maps too";
  // A name with no host entry yet maps to its lower-case host spelling.
  EXPECT_EQ(host, D("new.txt"));
  EXPECT_EQ(DosToHostPath("Q:\\X", host), kDosInvalidDrive);
}

TEST_F(DosPaths, DrivesAndFreeSpace) {
  // Drive 0 is the current drive.
  EXPECT_TRUE(DosDriveExists(3));
  EXPECT_TRUE(DosDriveExists(0));
  EXPECT_FALSE(DosDriveExists(1));
  EXPECT_GT(DosDiskFree(3), 0);
  EXPECT_GE(DosDiskSize(3), DosDiskFree(3));
  // Drives 5 and 26 have no root here, so both size queries give -1.
  EXPECT_EQ(DosDiskFree(5), -1);
  EXPECT_EQ(DosDiskSize(26), -1);
}

TEST_F(DosPaths, MachineStartsInTheHostWorkingDirectory) {
  std::filesystem::create_directories(D("projects/alpha"));
  ASSERT_EQ(chdir(D("projects/alpha").c_str()), 0);
  // Rebuilding the machine makes it take its current drive and directory from the host working
  // directory.
  SetMachine(config_);
  std::string out;
  ASSERT_EQ(DosGetCurDir(0, out), kDosOk);
  EXPECT_EQ(out, "D:\\PROJECTS\\ALPHA");
  ASSERT_EQ(chdir("/"), 0);
  SetMachine(config_);
  ASSERT_EQ(DosGetCurDir(0, out), kDosOk);
  EXPECT_EQ(out, "C:\\") << "outside every drive";
}

}  // namespace

namespace {

class DosPathsLinked : public DosTest {};

// A drive whose root is a symbolic link still maps host paths given through the
// link's target (the host working directory is always a resolved path).
TEST_F(DosPathsLinked, RootsBehindSymbolicLinks) {
  std::filesystem::create_directories(root_ + "/real/inner");
  std::filesystem::create_directory_symlink(root_ + "/real", root_ + "/link");
  // Index 4 is given the link, not the real directory.
  config_.drive_roots[4] = root_ + "/link";  // E:
  Install();
  std::string dos;
  // A host path given through the link's target still maps to the drive.
  ASSERT_EQ(HostToDosPath(root_ + "/real/inner", dos), kDosOk);
  EXPECT_EQ(dos, "E:\\INNER");
  ASSERT_EQ(DosChDir("E:\\INNER"), kDosOk);
  // After the change of directory the host working directory is the resolved path, and the rebuilt
  // machine still places itself on E:.
  SetMachine(config_);
  ASSERT_EQ(DosGetCurDir(0, dos), kDosOk);
  EXPECT_EQ(dos, "E:\\INNER");
}

}  // namespace
