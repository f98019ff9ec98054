#pragma once
// The media command strings that PlayMusicFile sends: "open <name> alias <alias>",
// "play <alias>" and "close all". Devices belong to the process, as on the original platform:
// while an alias is open, opening another file under it fails and "play" acts on the piece
// already open, until "close all".

#include <string>

namespace kinemo::sound {

// Runs one command; false when it failed (callers ignore the result, as the control does).
bool SendMediaCommand(const std::string& command);

// PlayMusicFile: only names whose last four characters are exactly ".mid".
void PlayMusicFile(const std::string& sndName);

}  // namespace kinemo::sound
