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

// A one-track MIDI file of a few notes.
void WriteMidi(const std::string& path);

}  // namespace kinemo::test
