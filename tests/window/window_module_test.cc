// The window display is a module the programs open only when it is chosen: a program
// whose module is missing or is no library takes the display a build without GTK
// would take (here plain: no terminal), even with an X server there to open.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/window/x_session.h"

namespace {

TEST(WindowModuleTest, WithoutAUsableModuleTheWindowChoiceFallsBack) {
  if (!xsession::XServer::Available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  xsession::XServer server;
  ASSERT_TRUE(server.ready()) << "Xvfb did not start";
  struct ModuleCase {
    const char* name;
    const char* module_text;  // nullptr: no module beside the program
  };
  for (const ModuleCase& c : {ModuleCase{"missing", nullptr},
                              ModuleCase{"not a library", "not a shared library\n"}}) {
    SCOPED_TRACE(c.name);
    TempMachine machine;
    const std::string alone = machine.prefix() + "/alone";
    const std::string program = alone + "/nuvrun";
    WriteHostFile(program, ReadHostFile(NUV_NUVRUN_PATH));
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    if (c.module_text != nullptr) WriteHostFile(alone + "/libnuv_window.so", c.module_text);

    ProgramOptions options;
    options.args = {"", "0", "X"};  // no command: the ERROR box
    options.env = {{"NUV_DISPLAY", "window"}, {"DISPLAY", server.display()},
                   {"NUV_DATA_DIR", NUV_DATA_DIR}};
    options.timeout_seconds = 30;
    ProgramRun run = RunProgram(program, machine, options);

    EXPECT_EQ(run.exit_code, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("BOX ERROR"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("No command is specified!"), std::string::npos) << run.output;
  }
}

}  // namespace
