// SAY, PLAY and the shell's replies to swearing and praise.
#pragma once

#include "shell/verb_table.h"

void SayCommand(const CommandCall& call);     // SAY
void PlayCommand(const CommandCall& call);    // PLAY, SOUND
void SwearingReply(const CommandCall& call);  // FUCK, DAMN, HELL ...
void PraiseReply(const CommandCall& call);    // GOD, JESUS, CHRIST
