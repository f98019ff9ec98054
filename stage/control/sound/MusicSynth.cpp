/*
 * Plays one MIDI piece at a time through FluidSynth into the mixer's music hook. StartMusic
 * launches the font loader on its first successful setup, then either plays the piece or parks it
 * in g_waiting; the loader publishes the finished synthesizer under g_lock and plays what is
 * parked. Render runs on the mixer's thread and pulls samples under the same lock. StartMusic and
 * ShutDownMusic also touch g_loadStarted and g_loader without the lock, so they must not run at
 * the same time.
 */
#include "sound/MusicSynth.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "sound/AudioDevice.h"

namespace kinemo::sound {

namespace {

constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// Everything the mixer's thread, the font loader and the UI thread share, under g_lock.
std::mutex g_lock;
fluid_settings_t* g_settings = nullptr;
fluid_synth_t* g_synth = nullptr;  // set once the font is loaded
fluid_player_t* g_player = nullptr;
std::vector<std::uint8_t> g_waiting;  // a piece asked for before the font was ready
bool g_loadStarted = false;
std::thread g_loader;

// The caller holds g_lock. A player exists only while g_synth is set, which is why the reset needs
// no check of its own.
void DeletePlayerLocked() {
    if (!g_player) return;
    fluid_player_stop(g_player);
    delete_fluid_player(g_player);
    g_player = nullptr;
    fluid_synth_system_reset(g_synth);  // no note keeps sounding
}

// Needs g_lock held and g_synth set. FluidSynth copies the bytes, so the caller may clear its
// buffer afterwards. If the piece is refused, the earlier one has already stopped and there is
// silence.
void PlayLocked(const std::vector<std::uint8_t>& piece) {
    DeletePlayerLocked();
    g_player = new_fluid_player(g_synth);
    if (!g_player) return;
    if (fluid_player_add_mem(g_player, piece.data(), piece.size()) != FLUID_OK ||
        fluid_player_play(g_player) != FLUID_OK) {
        delete_fluid_player(g_player);
        g_player = nullptr;
        return;
    }
    Trace("music plays");
}

// The mixer's music stream: the synthesizer's output, 16-bit stereo. The stream arrives silent.
void SDLCALL Render(void*, Uint8* stream, int length) {
    const std::lock_guard lock(g_lock);
    if (!g_player) return;
    // A stereo frame is 2 * 2 = 4 bytes, so a 2048-byte request is 512 frames.
    const int frames = length / static_cast<int>(2 * sizeof(std::int16_t));
    // Left samples start at index 0 and right ones at 1, each advancing by 2, which interleaves
    // them.
    fluid_synth_write_s16(g_synth, frames, stream, 0, 2, stream, 1, 2);
}

// Runs on the loader thread and takes g_lock only to publish the result, so the mixer and the UI
// do not wait while the font is read. After a failure g_synth stays null and pieces remain silent
// in g_waiting.
void LoadFont(std::string path, double sampleRate) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    if (settings) {
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        synth = new_fluid_synth(settings);
    }
    if (!synth || fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
        // The synthesizer uses the settings, so it is deleted before them.
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
        Trace("music has no sound font: " + path);
        return;
    }
    const std::lock_guard lock(g_lock);
    g_settings = settings;
    g_synth = synth;
    if (!g_waiting.empty()) {
        PlayLocked(g_waiting);
        g_waiting.clear();
    }
}

void StartLoadingFont() {
    if (g_loadStarted) return;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Render writes 16-bit stereo only. Returning before the flag is set lets a later piece try
    // again.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels != 2)
        return;
    // Also keeps g_loader from being assigned twice: replacing a thread that is still joinable
    // ends the process.
    g_loadStarted = true;
    // Only what the synthesizer has to say about a broken font or file is worth stderr.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    Mix_HookMusic(Render, nullptr);
    g_loader = std::thread(LoadFont, SoundFontPath(), static_cast<double>(frequency));
}

}  // namespace

bool IsMidiFile(const std::vector<std::uint8_t>& bytes) {
    // 14 bytes are the whole header chunk: a 4-byte tag, a 4-byte length and 6 bytes of data.
    return bytes.size() >= 14 && std::memcmp(bytes.data(), "MThd", 4) == 0;
}

std::string SoundFontPath() {
    const char* configured = std::getenv("SDL_SOUNDFONTS");
    if (!configured || !*configured) return kGeneralMidiSoundFont;
    const std::string fonts = configured;
    // "/a.sf2;/b.sf2" gives "/a.sf2"; without a separator the whole string is taken.
    return fonts.substr(0, fonts.find_first_of(";:"));
}

void StartMusic(std::vector<std::uint8_t> piece) {
    StartLoadingFont();
    const std::lock_guard lock(g_lock);
    if (g_synth) {
        PlayLocked(piece);
    } else {
        g_waiting = std::move(piece);
    }
}

void StopMusic() {
    const std::lock_guard lock(g_lock);
    g_waiting.clear();
    DeletePlayerLocked();
}

void ShutDownMusic() {
    // Joined before g_lock is taken, because the loader needs that lock to finish. The hook is
    // removed outside the lock as well, since the mixer may be inside Render waiting for it.
    if (g_loader.joinable()) g_loader.join();
    Mix_HookMusic(nullptr, nullptr);
    const std::lock_guard lock(g_lock);
    DeletePlayerLocked();
    if (g_synth) delete_fluid_synth(g_synth);
    if (g_settings) delete_fluid_settings(g_settings);
    g_synth = nullptr;
    g_settings = nullptr;
    g_loadStarted = false;
}

}  // namespace kinemo::sound
