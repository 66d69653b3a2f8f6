#include "commands/message_commands.h"

#include "foundation/console.h"
#include "foundation/text.h"

void SayCommand(std::string_view rest) {
  ShowError("** USER MESSAGE BOX **",
            rest.empty() ? " Ha!!! You entered no User Message, Sir/Madam." : rest);
}

void PlayCommand(std::string_view rest) {
  if (rest.empty()) {
    MessageBeep(0);
    ShowBox("PLAY", " Syntax = \r PLAY <soundfile>", kMbIconExclamation);
    return;
  }
  std::string sound;
  if (FindOnPath(rest, sound)) {
    PlaySoundFile(sound);  // a sound that cannot be played is not reported
    return;
  }
  MessageBeep(0);
  ShowBox("ERROR", " I cannot find " + std::string(rest), kMbIconExclamation);
}

void SwearingReply() {
  MessageBeep(0);
  ShowBox(" NAUGHTY YOU!!!", " STOP swearing please.\r  Say you're sorry ...!!",
          kMbIconExclamation);
}

void PraiseReply(std::string_view verb) {
  MessageBeep(0);
  ShowBox("\"" + std::string(verb) + "\"", "I LOVE HIM! He rules OK.", kMbIconExclamation);
}
