// SAY, PLAY and the canned replies to swearing and praise. Both programs show them the
// same way: in message boxes.
#pragma once

#include <string_view>

void SayCommand(std::string_view rest);   // SAY
void PlayCommand(std::string_view rest);  // PLAY, SOUND
void SwearingReply();                     // FUCK, DAMN, HELL ...
void PraiseReply(std::string_view verb);  // GOD, JESUS, CHRIST
