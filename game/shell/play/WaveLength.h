#pragma once
// How long a wave sound plays, read from its file's RIFF header: the data chunk's bytes over the
// format's bytes per second. The sound is named as the stage's PlaySoundFile takes it: a file
// name without an extension stands for the ".wav" file. Standard library only.

#include <optional>
#include <string>

namespace lexova {

// Milliseconds, rounded up; nothing when the file cannot be read or is no PCM wave.
std::optional<int> waveMillis(const std::string& sound);

}  // namespace lexova
