// SAY, PLAY and the canned replies to swearing and praise. Both programs show them the
// same way: in message boxes.
#pragma once

#include <string_view>

#include "commands/program_interface.h"

void SayCommand(ProgramInterface& program, std::string_view rest);   // SAY
void PlayCommand(ProgramInterface& program, std::string_view rest);  // PLAY, SOUND
void SwearingReply(ProgramInterface& program);                       // FUCK, DAMN, HELL ...
void PraiseReply(ProgramInterface& program, std::string_view verb);  // GOD, JESUS, CHRIST
