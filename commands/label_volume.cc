#include <string>

#include "commands/label.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

bool SetVolumeLabel(char letter, std::string_view label) {
  letter = UpCaseChar(letter);
  if (letter < 'A' || letter > 'Z') return false;  // no drive has that letter
  const int drive = letter - 'A' + 1;
  // A label is stored as its directory entry holds it: blank-padded to 11 characters.
  const std::string new_name = PadRight(Limit(label, kVolumeLabelMax), kVolumeLabelMax);
  std::string present;
  if (DosGetVolumeLabel(drive, present) == kDosOk) {
    return DosRenameVolumeLabel(drive, new_name) == kDosOk;
  }
  return DosCreateVolumeLabel(drive, new_name) == kDosOk;
}
