/*
 * Resolves a sound name to a file, fetches its decoded chunk from the cache and plays it on a
 * single mixer channel, with a synthesized chime as the substitute. The channel is stopped before
 * the cache is asked, because the cache may free the chunk that was playing. Without audio the
 * request is still traced, but nothing plays.
 */
#include "sound/SoundPlayer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sound/AudioDevice.h"
#include "sound/WaveCache.h"

namespace kinemo::sound {

namespace {

constexpr int kSoundChannel = 0;

// A 0.3 s two-partial chime with a quick decay, in the device's own format.
Mix_Chunk* DefaultSound() {
    // Static because Mix_QuickLoad_RAW does not copy: the chunk points into this buffer, which
    // must not be resized or freed while the chunk is in use.
    static std::vector<std::int16_t> samples;
    static Mix_Chunk* chunk = nullptr;
    if (chunk) return chunk;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return nullptr;
    // At 22050 Hz this is 6615 frames, or 13230 samples in stereo.
    const int frames = frequency * 3 / 10;
    samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frequency;
        // The second factor rises from 0 to 1 within 1/400 s = 2.5 ms, which avoids a click at the
        // start. The decay is down to about 0.027 after 0.3 s, so the end is nearly silent.
        const double envelope = std::exp(-t * 12.0) * std::min(1.0, t * 400.0);
        const double wave = 0.7 * std::sin(2 * std::numbers::pi * 880.0 * t) +
                            0.3 * std::sin(2 * std::numbers::pi * 1320.0 * t);
        // The partials' weights add up to 1, so values stay within 12000 either way and fit 16
        // bits.
        const auto value = static_cast<std::int16_t>(wave * envelope * 12000.0);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i * channels + c)] = value;
    }
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                              static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    return chunk;
}

}  // namespace

// Only the last component counts: "/a.b/ding" becomes "/a.b/ding.wav", while "/a/ding.wav" stays
// as it is.
std::string WaveFileName(const std::string& sndName) {
    const auto slash = sndName.find_last_of('/');
    const std::string last = slash == std::string::npos ? sndName : sndName.substr(slash + 1);
    return last.find('.') == std::string::npos ? sndName + ".wav" : sndName;
}

void PlaySoundFile(const std::string& sndName) {
    const std::string path = WaveFileName(sndName);
    const bool audio = EnsureAudioOpen();
    if (audio && Mix_Playing(kSoundChannel)) Trace("sound cut");
    // Halted first: the cache may replace the playing sound's chunk when its file changed.
    if (audio) Mix_HaltChannel(kSoundChannel);
    Mix_Chunk* wave = audio ? CachedWave(path) : nullptr;
    Mix_Chunk* chunk = wave ? wave : (audio ? DefaultSound() : nullptr);
    Trace(wave ? "sound " + path : "sound default for " + path);
    if (chunk) Mix_PlayChannel(kSoundChannel, chunk, 0);
}

}  // namespace kinemo::sound
