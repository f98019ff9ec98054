#pragma once
// Small files the tests write: 8-bit BMP pictures, wave sounds and a MIDI tune.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kinemo::test {

struct Rgb {
    std::uint8_t r, g, b;
};

// A palette of 256 colours that are all different and easy to tell apart.
std::vector<Rgb> TestPalette();

// Writes an 8-bit BMP whose pixel (x, y), y from the top, is index(x, y).
void WriteBmp(const std::string& path, int width, int height, const std::vector<Rgb>& palette,
              const std::function<std::uint8_t(int, int)>& index);

// A 16-bit mono wave of `seconds` of a soft tone.
void WriteWave(const std::string& path, double seconds);

// A one-track MIDI file of a few notes, the first at its very start.
void WriteMidi(const std::string& path);

// Where the first sound lies in raw 16-bit samples (SDL's disk audio output): the byte offset
// of the first non-zero sample at or after byte `from`; -1 when there is none (yet).
long long FirstSoundAt(const std::string& path, long long from);

}  // namespace kinemo::test
