// Loading a temporary machine into the test process. Kept apart from the rest of the
// helpers so that tests which only run programs need not link the platform.
#include "tests/support/test_machine.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/machine.h"

void TempMachine::LoadInProcess() {
  if (!loaded_) {
    char cwd[4096];
    host_cwd_before_load_ = ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/";
    const char* before = std::getenv("NUV_PREFIX");
    had_prefix_env_ = before != nullptr;
    prefix_env_before_load_ = before != nullptr ? before : "";
    loaded_ = true;
  }
  ::setenv("NUV_PREFIX", prefix_.c_str(), 1);
  std::string error;
  if (!LoadMachine(NUV_DATA_DIR, error)) {
    ADD_FAILURE() << "LoadMachine: " << error;
    return;
  }
  const int result = DosChDir("C:\\");
  if (result != kDosOk) ADD_FAILURE() << "DosChDir C:\\ failed: " << result;
}
