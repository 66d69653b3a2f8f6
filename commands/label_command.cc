// SETLABEL and LABEL: create or change the volume label of a drive.
#include <string>

#include "commands/file_commands.h"
#include "commands/label.h"
#include "commands/program_interface.h"
#include "foundation/limits.h"
#include "foundation/text.h"

void SetLabelCommand(ProgramInterface& program, std::string_view drive,
                     std::string_view label_text) {
  if (drive.size() != 2 || label_text.empty()) {  // only the drive word's length is checked
    program.Beep();
    program.ShowBox("SETLABEL", "Syntax = \r SETLABEL <drive> <new name>", BoxIcon::kExclamation);
    return;
  }
  // The length is checked before the drive letter is read, so an over-long label is refused
  // whatever drive was named.
  if (label_text.size() > kVolumeLabelMax) {
    program.Beep();
    program.ShowBox("SETLABEL", "Label cannot be more than 11 characters!", BoxIcon::kExclamation);
    return;
  }
  const char letter = UpCaseChar(drive[0]);
  // The label is upper-cased once, and that same text is both set and shown in the success box.
  const std::string label = UpperCase(label_text);
  // A drive word whose first character is not a letter makes SetVolumeLabel return false, which
  // leads to the ERROR box as any DOS failure does.
  if (SetVolumeLabel(letter, label)) {
    program.ShowBox("Success!", "New Label for drive " + std::string(1, letter) + " is " + label,
                    BoxIcon::kExclamation);
  } else {
    program.Beep();
    program.ShowBox("ERROR", "I am unable to set the label for drive " + std::string(1, letter),
                    BoxIcon::kExclamation);
  }
}
