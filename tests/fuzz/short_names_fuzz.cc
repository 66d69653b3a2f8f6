// The short-name rules alone, on any host name and any typed DOS name (no file
// system involved, so many more names per second than the directory target).
// Properties: every short name given for a host name is a valid 8.3 name, the same on
// every call; a name that has its own 8.3 form keeps it; a typed name that DOS
// accepts for a new entry is a valid 8.3 name and is accepted again unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool executable = in.ConsumeBool();
  const int variant = in.ConsumeIntegralInRange<int>(0, 1000);
  const std::string host_name = in.ConsumeRandomLengthString(300);
  // Only an executable whose name holds no dot is a host program.
  const bool program = executable && host_name.find('.') == std::string::npos;
  const std::string typed = in.ConsumeRemainingBytesAsString();

  const std::string first = ShortNameFor(host_name, program, 0);
  Check(IsValidShortName(first) && ShortNameFor(host_name, program, 0) == first);
  if (HasNaturalShortName(host_name, program)) {
    Check(first == DosUpper(first));
  }
  const std::string other = ShortNameFor(host_name, program, variant);
  Check(IsValidShortName(other) && ShortNameFor(host_name, program, variant) == other);
  for (int width = 3; width <= kMaxHashWidth; ++width) {
    const std::string hashed = MangledName(host_name, program, variant, width);
    Check(IsValidShortName(hashed) && hashed.find('~') != std::string::npos);
    Check(!program || (hashed.size() > 4 && hashed.substr(hashed.size() - 4) == ".EXE"));
  }

  std::string short_name;
  if (NewShortName(typed, short_name) == kDosOk) {
    Check(IsValidShortName(short_name));
    std::string again;
    Check(NewShortName(short_name, again) == kDosOk && again == short_name);
  }
  return 0;
}
