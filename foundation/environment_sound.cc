// Sound: kept apart so that code which never plays a sound does not need the player.
#include "foundation/text.h"
#include "platform/windows.h"

// Note the inverted sense: true means the sound could NOT be played.
bool PlaySoundFile(std::string_view wave_file) { return !SndPlaySound(wave_file); }
