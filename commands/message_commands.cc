/*
 * Message-box commands. SAY shows its text or a default line, PLAY looks a sound file up on the
 * path and plays it, and two fixed replies beep and show a box. Everything goes through the
 * program's Beep and ShowBox, with no console lines.
 */
#include "commands/message_commands.h"

#include <string>

#include "foundation/text.h"

void SayCommand(ProgramInterface& program, std::string_view rest) {
  program.ShowBox("** USER MESSAGE BOX **",
                  rest.empty() ? " Ha!!! You entered no User Message, Sir/Madam." : rest,
                  BoxIcon::kStop);
}

void PlayCommand(ProgramInterface& program, std::string_view rest) {
  if (rest.empty()) {
    program.Beep();
    program.ShowBox("PLAY", " Syntax = \r PLAY <soundfile>", BoxIcon::kExclamation);
    return;
  }
  std::string sound;
  // Only a file found on the path is played; otherwise the name as typed goes into the error box.
  if (FindOnPath(rest, sound)) {
    (void)PlaySoundFile(sound);  // a sound that cannot be played is not reported
    return;
  }
  program.Beep();
  program.ShowBox("ERROR", " I cannot find " + std::string(rest), BoxIcon::kExclamation);
}

void SwearingReply(ProgramInterface& program) {
  program.Beep();
  program.ShowBox(" NAUGHTY YOU!!!", " STOP swearing please.\r  Say you're sorry ...!!",
                  BoxIcon::kExclamation);
}

void PraiseReply(ProgramInterface& program, std::string_view verb) {
  program.Beep();
  program.ShowBox("\"" + std::string(verb) + "\"", "I LOVE HIM! He rules OK.",
                  BoxIcon::kExclamation);
}
