// The display server going away (kept apart: Xlib's own `Display` type clashes with
// the console's display interface).
#pragma once

// Ends the program as a closed window does (exit code 255) when the connection to the
// X server breaks. Nothing on other display servers.
void InstallDisplayLostHandler();
// True once the connection broke: the window must not be touched again.
bool DisplayServerLost();
