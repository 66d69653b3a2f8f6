// SETLABEL and LABEL: create or change the volume label of a drive.
#include <string>

#include "commands/file_commands.h"
#include "commands/label.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"

void SetLabelCommand(std::string_view drive, std::string_view label_text) {
  if (drive.size() != 2 || label_text.empty()) {  // only the drive word's length is checked
    MessageBeep(0);
    ShowBox("SETLABEL", "Syntax = \r SETLABEL <drive> <new name>", kMbIconExclamation);
    return;
  }
  if (label_text.size() > kVolumeLabelMax) {
    MessageBeep(0);
    ShowBox("SETLABEL", "Label cannot be more than 11 characters!", kMbIconExclamation);
    return;
  }
  const char letter = UpCaseChar(drive[0]);
  const std::string label = UpperCase(label_text);
  if (SetVolumeLabel(letter, label)) {
    ShowBox("Success!", "New Label for drive " + std::string(1, letter) + " is " + label,
            kMbIconExclamation);
  } else {
    MessageBeep(0);
    ShowBox("ERROR", "I am unable to set the label for drive " + std::string(1, letter),
            kMbIconExclamation);
  }
}
