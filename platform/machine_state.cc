// The machine configuration of this process: installed once at start (or by a test)
// and read by every platform service.
#include "platform/dos_state.h"
#include "platform/machine.h"

namespace {

MachineConfig& Config() {
  static MachineConfig config;
  return config;
}

}  // namespace

void SetMachine(const MachineConfig& config) {
  Config() = config;
  DosResetDrives();
}

const MachineConfig& Machine() { return Config(); }

MachineConfig& MutableMachine() { return Config(); }
