// The prompt: the setting from NUV.INI, the $p$g rule, the final "#", and PROMPT.
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

struct PromptCase {
  std::string name;
  std::string setting;  // NUV-PROMPT in [NUV]; "-" for no key at all
  std::string keys;
  std::string shown;    // the text the transcript shows before the typed "pwd"
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class PromptTest : public testing::TestWithParam<PromptCase> {};

TEST_P(PromptTest, Shown) {
  const PromptCase& c = GetParam();
  ShellMachine machine;
  if (c.setting != "-") machine.WriteSettings("[NUV]\nNUV-PROMPT=" + c.setting + "\n");
  const ProgramRun run = machine.Run(c.keys + Lines({"pwd"}));
  EXPECT_THAT(run.output, testing::HasSubstr("\n" + c.shown + "pwd\n")) << run.output;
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
        PromptCase{"PromptFollowsCd", "-", Lines({"cd \\"}), "C:\\>"}),
    CaseName<PromptCase>);

TEST(PromptCommand, WithoutArgumentShowsTheSetting) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=Ready#\n");
  const ProgramRun run = machine.Run(Lines({"prompt"}));
  EXPECT_TRUE(InOrder(run.output, {"NUV Prompt \n", "NUV PROMPT = Ready#\n"})) << run.output;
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
