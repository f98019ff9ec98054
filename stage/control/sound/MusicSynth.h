#pragma once
// The process's one General MIDI synthesizer (FluidSynth) behind PlayMusicFile. Its sound font
// (about 150 MB) is loaded once per process, on a thread of its own that the first piece starts,
// so no call ever waits for it; a piece asked for before the font is ready starts as soon as it
// is. The synthesizer renders into the mixer's music stream, beside the wave sounds.

#include <cstdint>
#include <string>
#include <vector>

namespace kinemo::sound {

// True when the bytes look like a standard MIDI file (a "MThd" header chunk).
bool IsMidiFile(const std::vector<std::uint8_t>& bytes);

// Plays the piece (the bytes of a standard MIDI file) from its start, now or once the font is
// ready, replacing any other piece. Returns at once. Needs the audio device open.
void StartMusic(std::vector<std::uint8_t> piece);

// Silences the piece playing or waiting for the font.
void StopMusic();

// Waits for the font loading to end and frees the synthesizer; for when the audio device closes.
void ShutDownMusic();

// The sound font: the first of SDL_SOUNDFONTS when set, otherwise Debian's General MIDI font.
std::string SoundFontPath();

}  // namespace kinemo::sound
