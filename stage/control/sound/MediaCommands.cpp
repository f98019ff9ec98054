#include "sound/MediaCommands.h"

#include <SDL_mixer.h>

#include <map>

#include "sound/AudioDevice.h"

namespace kinemo::sound {

namespace {

struct OpenPiece {
    Mix_Music* music = nullptr;
    bool started = false;
};
std::map<std::string, OpenPiece> g_aliases;

bool Open(const std::string& rest) {
    // The name runs up to the last " alias ", so paths with spaces open too.
    const std::string marker = " alias ";
    const auto at = rest.rfind(marker);
    if (at == std::string::npos) return false;
    const std::string name = rest.substr(0, at);
    const std::string alias = rest.substr(at + marker.size());
    if (name.empty() || alias.empty() || g_aliases.contains(alias)) return false;
    if (!EnsureAudioOpen()) return false;
    Mix_Music* music = Mix_LoadMUS(name.c_str());
    if (!music) return false;
    g_aliases[alias] = OpenPiece{music, false};
    return true;
}

bool Play(const std::string& alias) {
    auto it = g_aliases.find(alias);
    if (it == g_aliases.end()) return false;
    if (it->second.started) return true;
    it->second.started = Mix_PlayMusic(it->second.music, 1) == 0;
    return it->second.started;
}

bool CloseAll() {
    if (g_aliases.empty()) return true;
    Mix_HaltMusic();
    for (auto& [alias, piece] : g_aliases) Mix_FreeMusic(piece.music);
    g_aliases.clear();
    return true;
}

}  // namespace

bool SendMediaCommand(const std::string& command) {
    bool ok = false;
    if (command.rfind("open ", 0) == 0)
        ok = Open(command.substr(5));
    else if (command.rfind("play ", 0) == 0)
        ok = Play(command.substr(5));
    else if (command == "close all")
        ok = CloseAll();
    Trace("mci " + command + (ok ? " -> ok" : " -> failed"));
    return ok;
}

void PlayMusicFile(const std::string& sndName) {
    const std::string extension = ".mid";
    const std::string tail =
        sndName.size() < extension.size() ? sndName : sndName.substr(sndName.size() - 4);
    if (tail != extension) return;
    SendMediaCommand("open " + sndName + " alias music");
    SendMediaCommand("play music");
}

}  // namespace kinemo::sound
