#pragma once
// Wave sounds for PlaySoundFile: one sound at a time for the whole process, started without
// waiting; a new sound cuts off the one still playing. A name whose last path component has no
// extension is played with ".wav" added; a name that cannot be played sounds a short default
// chime instead.

#include <string>

namespace kinemo::sound {

void PlaySoundFile(const std::string& sndName);

// The file a sound name refers to: the name with ".wav" added when its last component has no
// extension.
std::string WaveFileName(const std::string& sndName);

}  // namespace kinemo::sound
