/*
 * Carries out the text commands for music and keeps the table of open pieces. "open" reads and
 * checks a file and stores its bytes under an alias, "play" hands those bytes to the synthesizer,
 * and "close all" stops the music and empties the table. PlayMusicFile goes through the same
 * commands with the one alias "music". The table has no lock, so the calls must come from one
 * thread.
 */
#include "sound/MediaCommands.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "sound/AudioDevice.h"
#include "sound/MusicSynth.h"

namespace kinemo::sound {

namespace {

struct OpenPiece {
    std::vector<std::uint8_t> midi;
    bool started = false;
};
std::map<std::string, OpenPiece> g_aliases;

bool Open(const std::string& rest) {
    // The name runs up to the last " alias ", so paths with spaces open too.
    const std::string marker = " alias ";
    // "/my songs/a.mid alias music" splits into "/my songs/a.mid" and "music".
    const auto at = rest.rfind(marker);
    if (at == std::string::npos) return false;
    const std::string name = rest.substr(0, at);
    const std::string alias = rest.substr(at + marker.size());
    if (name.empty() || alias.empty() || g_aliases.contains(alias)) return false;
    if (!EnsureAudioOpen()) return false;
    std::ifstream file(name, std::ios::binary);
    std::vector<std::uint8_t> midi{std::istreambuf_iterator<char>(file), {}};
    // A file that cannot be opened yields no bytes and is turned away here too.
    if (!IsMidiFile(midi)) return false;
    g_aliases[alias] = OpenPiece{std::move(midi), false};
    return true;
}

// Starts the piece without waiting for the synthesizer's sound font.
bool Play(const std::string& alias) {
    auto it = g_aliases.find(alias);
    if (it == g_aliases.end()) return false;
    // A repeated "play" succeeds without restarting the piece, even after it has ended: started
    // goes back to false only when "close all" drops the entry and the file is opened again.
    if (!it->second.started) StartMusic(it->second.midi);
    it->second.started = true;
    return true;
}

bool CloseAll() {
    if (g_aliases.empty()) return true;
    StopMusic();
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
    // The size test keeps substr from starting before the string. The comparison is
    // case-sensitive, so "A.MID" is ignored.
    const std::string tail =
        sndName.size() < extension.size() ? sndName : sndName.substr(sndName.size() - 4);
    if (tail != extension) return;
    SendMediaCommand("open " + sndName + " alias music");
    SendMediaCommand("play music");
}

}  // namespace kinemo::sound
