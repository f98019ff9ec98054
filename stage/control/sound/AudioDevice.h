#pragma once
// The process's one audio output, opened on first use. Without a usable audio device the
// control falls back to SDL's dummy driver (said once on stderr) so that sound calls never
// block or fail louder than silence.

#include <string>

namespace kinemo::sound {

// Opens the device if needed; false only when not even the dummy driver works.
bool EnsureAudioOpen();

// Appends one line to the file named by KINEMO_AUDIO_TRACE, if set: a developer's view of what
// the control asked of the mixer ("sound /p/sounds/ding.wav", "mci play music").
void Trace(const std::string& line);

}  // namespace kinemo::sound
