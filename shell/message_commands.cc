/*
 * Answers SAY, PLAY and the swearing and praise words with message boxes, beeps or a played sound;
 * none of these handlers changes shell state.
 */
#include "shell/message_commands.h"

#include "foundation/console.h"
#include "foundation/text.h"

void SayCommand(const CommandCall& call) {
  // SAY with no text still shows the box, with a stock reply.
  ShowError("** USER MESSAGE BOX **",
            call.rest.empty() ? " Ha!!! You entered no User Message, Sir/Madam." : call.rest);
}

void PlayCommand(const CommandCall& call) {
  if (call.rest.empty()) {
    MessageBeep(0);
    ShowBox("PLAY", " Syntax = \r PLAY <soundfile>", kMbIconExclamation);
    return;
  }
  std::string sound;
  // The sound is looked up with FindOnPath; only a name it finds is played.
  if (FindOnPath(call.rest, sound)) {
    PlaySoundFile(sound);  // a sound that cannot be played is not reported
    return;
  }
  MessageBeep(0);
  ShowBox("ERROR", " I cannot find " + call.rest, kMbIconExclamation);
}

void SwearingReply(const CommandCall&) {
  MessageBeep(0);
  ShowBox(" NAUGHTY YOU!!!", " STOP swearing please.\r  Say you're sorry ...!!",
          kMbIconExclamation);
}

void PraiseReply(const CommandCall& call) {
  MessageBeep(0);
  ShowBox("\"" + call.verb + "\"", "I LOVE HIM! He rules OK.", kMbIconExclamation);
}
