// The prompt: the setting from NUV.INI, the $p$g rule, the final "#", and PROMPT.
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

struct PromptCase {
  std::string name;
  std::string setting;  // NUV-PROMPT in [NUV]; "-" for no key at all
  std::string keys;
  std::string shown;    // the text the transcript shows before the typed "pwd"
  std::string directory = "C:\\WORK";  // the current directory PWD reports
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class PromptTest : public testing::TestWithParam<PromptCase> {};

TEST_P(PromptTest, Shown) {
  const PromptCase& c = GetParam();
  ShellMachine machine;
  if (c.setting != "-") machine.WriteSettings("[NUV]\nNUV-PROMPT=" + c.setting + "\n");
  const ProgramRun run = machine.Run(c.keys + Lines({"pwd"}));
  // The last command line, its whole output, and the prompt after it.
  EXPECT_THAT(run.output, testing::EndsWith("\n" + c.shown + "pwd\nCurrent Directory = " +
                                            c.directory + "\n\n" + c.shown))
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PromptTest,
    testing::Values(
        PromptCase{"NoSetting", "-", "", "C:\\WORK>"},
        PromptCase{"Default", "$p$g", "", "C:\\WORK>"},
        PromptCase{"UpperDefault", "$P$G", "", "C:\\WORK>"},
        PromptCase{"MixedCaseIsLiteral", "$P$g", "", "$P$g"},
        PromptCase{"OtherCodesAreLiteral", "$t$g", "", "$t$g"},
        PromptCase{"BlankGivesDefault", "    ", "", "C:\\WORK>"},
        PromptCase{"FinalHashShowsAsBlank", "READY#", "", "READY "},
        PromptCase{"PromptCommandKeepsCase", "-", Lines({"prompt Hello There>"}),
                   "Hello There>"},
        PromptCase{"PromptCommandHash", "-", Lines({"prompt Go#"}), "Go "},
        PromptCase{"PromptFollowsCd", "-", Lines({"cd \\"}), "C:\\>", "C:\\"}),
    CaseName<PromptCase>);

TEST(PromptCommand, WithoutArgumentShowsTheSetting) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=Ready#\n");
  const ProgramRun run = machine.Run(Lines({"prompt"}));
  // The prompt "Ready#" shows as "Ready ": the whole transcript, prompts included.
  EXPECT_EQ(run.output, "\nReady prompt\nNUV Prompt \nNUV PROMPT = Ready#\n\nReady ");
}

TEST(PromptCommand, ExitStoresThePromptInTheSettingsFile) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n");
  machine.Run(Lines({"prompt Yes?", "exit"}) + "y");
  const std::string settings = ReadHostFile(machine.C("NUV/NUV.INI"));
  EXPECT_THAT(settings, testing::HasSubstr("NUV-PROMPT=Yes?"));
  EXPECT_THAT(settings, testing::HasSubstr("LOCATION-HORIZONTAL.HOX="));
}

}  // namespace
}  // namespace shell_test
