// The shell in the window display on a private X server (Xvfb): the window's caption,
// position and colours as the eye sees them in a screenshot, typing, the message
// boxes, the close button, Ctrl+C and the scroll bar, driven with xdotool. Skipped
// only when Xvfb, xdotool or ImageMagick is not installed.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/window/x_session.h"

namespace {

using xsession::Geometry;
using xsession::Picture;
using xsession::Program;
using xsession::Rgb;
using xsession::XServer;

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGray{128, 128, 128};
constexpr Rgb kRed{217, 0, 0};  // the stop icon
constexpr const char* kCaption = "NUV  v6.30  - \"HOX\" Edition";

constexpr const char* kSettings =
    "[NUV]\r\nTEXT-COLOR=YELLOW\r\nTEXT-BACKGROUND=BLUE\r\nWALLPAPER=GRAY\r\n"
    "[HOXNUV]\r\nLOCATION-HORIZONTAL.HOX=40\r\nLOCATION-VERTICAL.HOX=30\r\n"
    "WINDOWLENGTH.HOX=60\r\nWINDOWHEIGHT.HOX=22\r\n";

class WindowDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!XServer::Available()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
    server_ = std::make_unique<XServer>();
    ASSERT_TRUE(server_->ready()) << "Xvfb did not start";
    // The colours come from NUV.INI beside the program, the window's place and size
    // from the one in the current directory.
    WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", kSettings);
    WriteHostFile(machine_.DriveC() + "/nuv.ini", kSettings);
  }

  // Starts `argv` in the window display, with `extra_env` added to its environment.
  void Start(const std::vector<std::string>& argv,
             const std::map<std::string, std::string>& extra_env = {}) {
    std::map<std::string, std::string> env = server_->Env();
    env["NUV_DISPLAY"] = "window";
    env["NUV_PREFIX"] = machine_.prefix();
    for (const auto& [name, value] : extra_env) env[name] = value;
    shell_ = std::make_unique<Program>(argv, env, machine_.DriveC(), Log());
    ASSERT_TRUE(shell_->started());
  }

  std::string Log() const { return machine_.prefix() + "/program.log"; }
  // What the program said, and whether it is still running, for a failure message.
  std::string Report() {
    int code = shell_ ? shell_->Wait(0) : -1;
    return "exit " + std::to_string(code) + ", output: " +
           (HostPathExists(Log()) ? ReadHostFile(Log()) : std::string());
  }

  // Starts hoxnuv in the window display and waits for its window; a program that ends
  // instead (it could not open its window) fails the test at once with what it said.
  void StartShell(const std::map<std::string, std::string>& extra_env = {}) {
    Start({NUV_HOXNUV_PATH}, extra_env);
    window_ = server_->WaitForWindow("HOX", [&] { return shell_->Wait(0) >= 0; });
    ASSERT_FALSE(window_.empty()) << "no console window appeared; " << Report();
  }

  // The top edge of the client area: the first row of the window's left part that
  // shows the text background.
  int ClientTop(const Picture& picture, const Geometry& g) {
    for (int y = g.y; y < g.y + g.height; ++y) {
      if (picture.At(g.x + 10, y) == kBlue) return y;
    }
    return -1;
  }

  // Waits until the prompt's yellow text shows on blue in the first row.
  bool PromptShown(Picture& picture, int& top) {
    Geometry g = server_->WindowGeometry(window_);
    return XServer::Eventually([&] {
      auto shot = server_->Screenshot();
      if (!shot) return false;
      picture = *shot;
      top = ClientTop(picture, g);
      // The prompt follows an empty line.
      return top >= 0 && picture.Count(g.x, top, g.x + 40, top + 40, kYellow, 90) > 0;
    });
  }

  TempMachine machine_;
  std::unique_ptr<XServer> server_;
  std::unique_ptr<Program> shell_;
  std::string window_;
};

TEST_F(WindowDisplayTest, CaptionPositionColoursAndWallpaper) {
  ASSERT_NO_FATAL_FAILURE(StartShell());
  EXPECT_EQ(server_->Name(window_), kCaption);
  Geometry g = server_->WindowGeometry(window_);

  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << "no yellow prompt on blue";
  EXPECT_GT(top, g.y);  // below the caption bar
  // The window stands where the settings put it (its X window includes a thin
  // resize border around the visible frame).
  EXPECT_NEAR(g.x, 40, 8);
  EXPECT_NEAR(g.y, 30, 8);
  // The prompt "C:\>" is text on the background; the row below it is background only.
  EXPECT_GT(picture.Count(g.x, top, g.x + 40, top + 40, kBlue), 0);
  EXPECT_EQ(picture.Count(g.x, top + 50, g.x + 200, top + 60, kYellow, 90), 0);

  // A window larger than the buffer shows the wallpaper beyond the last column and row.
  server_->Tool({"xdotool", "windowsize", "--sync", window_, "900", "740"});
  ASSERT_TRUE(XServer::Eventually([&] {
    auto shot = server_->Screenshot();
    if (!shot) return false;
    picture = *shot;
    return picture.At(g.x + 860, top + 100) == kGray && picture.At(g.x + 100, g.y + 690) == kGray;
  })) << "no gray wallpaper outside the grid";
  EXPECT_EQ(picture.At(g.x + 20, top + 100), kBlue);
}

TEST_F(WindowDisplayTest, ExitQuestionIsAModalBoxWithStopIcon) {
  struct Case {
    const char* key;
    bool ends;
  };
  for (const Case& c : {Case{"n", false}, Case{"y", true}}) {
    SCOPED_TRACE(c.key);
    ASSERT_NO_FATAL_FAILURE(StartShell());
    Picture picture;
    int top = -1;
    ASSERT_TRUE(PromptShown(picture, top)) << Report();
    server_->Type(window_, "exit");
    server_->Key(window_, "Return");
    std::string box = server_->WaitForWindow("^EXIT HOXNUV$");
    ASSERT_FALSE(box.empty()) << "no EXIT HOXNUV box";
    // Ctrl+C copies the box as text.
    server_->Key(box, "ctrl+c");
    std::string copied;
    ASSERT_TRUE(XServer::Eventually([&] {
      copied = server_->Tool({NUV_CLIPBOARD_TEXT_PATH});
      return copied.find("EXIT HOXNUV") != std::string::npos;
    })) << copied;
    EXPECT_NE(copied.find("\n I will now EXIT HOXNUV. Is this what you want? \n"), std::string::npos)
        << copied;
    EXPECT_NE(copied.find("Yes   No"), std::string::npos) << copied;
    Geometry b = server_->WindowGeometry(box);
    ASSERT_TRUE(XServer::Eventually([&] {
      auto shot = server_->Screenshot();
      return shot && shot->Count(b.x, b.y, b.x + b.width, b.y + b.height, kRed) > 20;
    })) << "no stop icon in the box";
    server_->Key(box, c.key);
    ASSERT_TRUE(server_->WindowGone("^EXIT HOXNUV$"));
    if (c.ends) {
      EXPECT_EQ(shell_->Wait(), 0);
    } else {
      EXPECT_EQ(shell_->Wait(1), -1) << "the shell ended after No";
      EXPECT_EQ(server_->Name(window_), kCaption);
    }
    shell_.reset();
  }
}

TEST_F(WindowDisplayTest, CloseButtonEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(StartShell());
  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << Report();
  Geometry g = server_->WindowGeometry(window_);
  // The close button sits at the right end of the caption bar.
  server_->Click(g.x + g.width - 25, g.y + (top - g.y) / 2);
  EXPECT_EQ(shell_->Wait(), 255);
  EXPECT_TRUE(server_->WindowGone("HOX"));
}

TEST_F(WindowDisplayTest, CtrlCLeavesTheInactiveWindowUntilClosed) {
  ASSERT_NO_FATAL_FAILURE(StartShell());
  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << Report();
  server_->Key(window_, "ctrl+c");
  ASSERT_TRUE(XServer::Eventually(
      [&] { return server_->Name(window_) == std::string("(Inactive ") + kCaption + ")"; }))
      << server_->Name(window_);
  EXPECT_EQ(shell_->Wait(1), -1) << "the program ended before its window was closed";
  server_->Key(window_, "alt+F4");
  EXPECT_EQ(shell_->Wait(), 255);
}

TEST_F(WindowDisplayTest, ScrollBarPagesAndKeysReturn) {
  for (int i = 0; i < 60; ++i) WriteHostFile(machine_.DriveC() + "/f" + std::to_string(i) + ".txt", "x");
  ASSERT_NO_FATAL_FAILURE(StartShell());
  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << Report();
  server_->Type(window_, "dir");
  server_->Key(window_, "Return");
  Geometry g = server_->WindowGeometry(window_);
  auto client = [&](const Picture& p) {
    std::vector<uint8_t> pixels;
    for (int y = top; y < top + 200; ++y) {
      for (int x = g.x; x < g.x + 200; ++x) {
        Rgb c = p.At(x, y);
        pixels.push_back(static_cast<uint8_t>(c.red));
        pixels.push_back(static_cast<uint8_t>(c.blue));
      }
    }
    return pixels;
  };
  // The listing has scrolled the view to its end; wait until the output has settled.
  std::vector<uint8_t> bottom;
  ASSERT_TRUE(XServer::Eventually([&] {
    auto one = server_->Screenshot();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto two = server_->Screenshot();
    if (!one || !two || client(*one) != client(*two)) return false;
    bottom = client(*two);
    return true;
  }));
  // A click in the vertical bar's trough near its top pages up.
  server_->Click(g.x + g.width - 8, top + 30);
  ASSERT_TRUE(XServer::Eventually([&] {
    auto shot = server_->Screenshot();
    return shot && client(*shot) != bottom;
  })) << "the view did not move";
  // Ctrl+End scrolls back to the bottom of the buffer.
  server_->Key(window_, "ctrl+End");
  EXPECT_TRUE(XServer::Eventually([&] {
    auto shot = server_->Screenshot();
    return shot && client(*shot) == bottom;
  })) << "Ctrl+End did not return to the end";
}

// A host program meant for a terminal opens in the terminal emulator and the console
// waits for it; without an emulator its output is copied into the console.
TEST_F(WindowDisplayTest, HostProgramsRunInATerminalEmulatorOrIntoTheConsole) {
  WriteHostFile(machine_.DriveC() + "/bin/hello",
                "#!/bin/sh\necho '############################################'\n");
  chmod((machine_.DriveC() + "/bin/hello").c_str(), 0755);
  struct Case {
    bool with_emulator;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.with_emulator ? "with xterm" : "without an emulator");
    if (c.with_emulator && !xsession::OnPath("xterm")) continue;
    ASSERT_NO_FATAL_FAILURE(StartShell(
        {{"PATH", machine_.DriveC() + "/bin" + (c.with_emulator ? ":/usr/bin:/bin" : "")}}));
    Picture picture;
    int top = -1;
    ASSERT_TRUE(PromptShown(picture, top)) << Report();
    Geometry g = server_->WindowGeometry(window_);
    auto text_pixels = [&] {
      auto shot = server_->Screenshot();
      return shot ? shot->Count(g.x, top, g.x + g.width - 30, top + 160, kYellow, 90) : 0;
    };
    int before = text_pixels();
    server_->Type(window_, "hello");
    server_->Key(window_, "Return");
    if (c.with_emulator) {
      std::string terminal = server_->WaitForWindow("xterm");
      ASSERT_FALSE(terminal.empty()) << "no terminal emulator window";
      // The console waits for the program: the emulator keeps its window until closed.
      server_->Tool({"xdotool", "windowkill", terminal});
      ASSERT_TRUE(server_->WindowGone("xterm"));
    } else {
      // The row of "#" adds far more text pixels than the typed command alone.
      EXPECT_TRUE(XServer::Eventually([&] { return text_pixels() > before + 600; }))
          << before << " " << text_pixels();
    }
    // The console goes on after the program.
    server_->Type(window_, "exit");
    server_->Key(window_, "Return");
    std::string box = server_->WaitForWindow("^EXIT HOXNUV$");
    ASSERT_FALSE(box.empty()) << "the console did not come back after the program";
    server_->Key(box, "y");
    EXPECT_EQ(shell_->Wait(), 0);
    shell_.reset();
  }
}

TEST_F(WindowDisplayTest, HelpOpensAScrollableWindowOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(StartShell());
  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << Report();
  server_->Type(window_, "help");
  server_->Key(window_, "Return");
  std::string help = server_->WaitForWindow("NUV\\.HLP");
  ASSERT_FALSE(help.empty()) << "no help window";
  EXPECT_EQ(server_->Name(help), "C:\\NUV\\NUV.HLP");
  // The console goes on while the help stays open.
  server_->Type(window_, "exit");
  server_->Key(window_, "Return");
  std::string box = server_->WaitForWindow("^EXIT HOXNUV$");
  ASSERT_FALSE(box.empty());
  server_->Key(box, "y");
  EXPECT_EQ(shell_->Wait(), 0);
}

// The display server going away ends the program as a closed window does.
TEST_F(WindowDisplayTest, LosingTheDisplayServerEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(StartShell());
  Picture picture;
  int top = -1;
  ASSERT_TRUE(PromptShown(picture, top)) << Report();
  server_->Stop();
  EXPECT_EQ(shell_->Wait(), 255);
}

// The font settings select fixed-pitch fonts of different sizes; the window holds the
// buffer's 60 columns in each, so its width follows the font.
TEST_F(WindowDisplayTest, FontSettingsChangeTheCellSize) {
  struct Case {
    const char* font;
    int width = 0;
  };
  Case cases[] = {{"2"}, {"0"}, {"3"}};  // OEM 10 pt, the default 11 pt, device 13 pt
  for (Case& c : cases) {
    SCOPED_TRACE(c.font);
    WriteHostFile(machine_.DriveC() + "/nuv.ini",
                  std::string(kSettings) + "HOXNUV-DEFAULT-FONT=" + c.font + "\r\n");
    ASSERT_NO_FATAL_FAILURE(StartShell());
    c.width = server_->WindowGeometry(window_).width;
    shell_.reset();
    ASSERT_TRUE(server_->WindowGone("HOX"));
  }
  EXPECT_LT(cases[0].width, cases[1].width);
  EXPECT_LT(cases[1].width, cases[2].width);
}

TEST_F(WindowDisplayTest, NuvrunAnswersInABox) {
  ASSERT_NO_FATAL_FAILURE(Start({NUV_NUVRUN_PATH, "", "0", "X"}));  // no command
  std::string box = server_->WaitForWindow("^ERROR$");
  ASSERT_FALSE(box.empty()) << "no ERROR box";
  server_->Key(box, "ctrl+c");
  std::string copied;
  ASSERT_TRUE(XServer::Eventually([&] {
    copied = server_->Tool({NUV_CLIPBOARD_TEXT_PATH});
    return copied.find("No command is specified!") != std::string::npos;
  })) << copied;
  EXPECT_NE(copied.find("\nOK"), std::string::npos) << copied;
  Geometry b = server_->WindowGeometry(box);
  ASSERT_TRUE(XServer::Eventually([&] {
    auto shot = server_->Screenshot();
    return shot && shot->Count(b.x, b.y, b.x + b.width, b.y + b.height, Rgb{255, 217, 0}, 10) > 20;
  })) << "no exclamation icon in the box";
  server_->Key(box, "Return");
  EXPECT_EQ(shell_->Wait(), 0);
}


// NUVRUN's copy progress window stands where the display word puts it. An existing
// target with confirmations on holds the window on the screen behind the question.
TEST_F(WindowDisplayTest, NuvrunProgressWindowPlacedByTheDisplayWord) {
  WriteHostFile(machine_.DriveC() + "/a.txt", "alpha");
  WriteHostFile(machine_.DriveC() + "/SAVE/a.txt", "old");
  const struct {
    const char* mode;
    int x, y;
  } cases[] = {{"SSVGA", 250, 290}, {"SVGA", 170, 230}, {"X", 93, 170}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_NO_FATAL_FAILURE(Start({NUV_NUVRUN_PATH, "COPY", "*.TXT", "C:\\SAVE", "1", c.mode}));
    const std::string progress = server_->WaitForWindow("^Copy ");
    ASSERT_FALSE(progress.empty()) << "no progress window; " << Report();
    EXPECT_EQ(server_->Name(progress), "Copy *.TXT --> C:\\SAVE");
    const std::string question = server_->WaitForWindow("^\"C:");
    ASSERT_FALSE(question.empty()) << "no overwrite question; " << Report();
    const Geometry g = server_->WindowGeometry(progress);
    EXPECT_NEAR(g.x, c.x, 8);
    EXPECT_NEAR(g.y, c.y, 8);
    server_->Key(question, "n");
    EXPECT_EQ(shell_->Wait(), 0);
    EXPECT_EQ(ReadHostFile(machine_.DriveC() + "/SAVE/a.txt"), "old");
  }
}

}  // namespace
