#include "sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "sound/MusicSynth.h"
#include "sound/WaveCache.h"

namespace kinemo::sound {

namespace {

// Every sound of the pack is recorded at 22050 Hz: at that rate the mixer plays each one as it is,
// with nothing to resample when a sound is first loaded, and the music synthesizer renders half
// the samples. 512 frames keep the mixer's buffer at about 23 ms.
constexpr int kFrequency = 22050;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 512;

enum class State { Closed, Open, Unavailable };
State g_state = State::Closed;

bool OpenWithCurrentDriver() {
    // SIGINT and SIGTERM stay the host's: SDL would turn them into a quit event nobody reads.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void CloseAtExit() {
    if (g_state != State::Open) return;
    ShutDownMusic();
    Mix_HaltChannel(-1);
    ForgetWaves();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_state = State::Closed;
}

}  // namespace

bool EnsureAudioOpen() {
    if (g_state == State::Open) return true;
    if (g_state == State::Unavailable) return false;
    bool opened = OpenWithCurrentDriver();
    if (!opened) {
        std::fprintf(stderr, "kinemo: no audio device (%s); sound goes to SDL's dummy driver\n",
                     SDL_GetError());
        // Above an SDL_AUDIODRIVER from the environment, which is what just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = OpenWithCurrentDriver();
    }
    if (!opened) {
        g_state = State::Unavailable;
        return false;
    }
    Mix_AllocateChannels(1);
    g_state = State::Open;
    std::atexit(CloseAtExit);
    return true;
}

void Trace(const std::string& line) {
    const char* path = std::getenv("KINEMO_AUDIO_TRACE");
    if (!path || !*path) return;
    std::ofstream out(path, std::ios::app);
    out << line << '\n';
}

}  // namespace kinemo::sound
