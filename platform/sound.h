// The bell's looping sound (the resource ":/sound/bell.wav"). Without an audio
// device or without the sound the program stays silent and carries on.
#pragma once

// Starts the loop; calling it while the loop plays changes nothing.
void play_bell_loop();
void stop_bell_loop();
