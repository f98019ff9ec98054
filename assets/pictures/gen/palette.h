#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace picgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Linear mix of two colours; t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

// A game's fixed 256-colour table. One index is the key colour: the top-left pixel of every
// sprite sheet, never chosen for an opaque pixel.
class Palette {
  public:
    Palette(std::array<Rgb, 256> colours, std::uint8_t keyIndex);

    const std::array<Rgb, 256>& colours() const { return colours_; }
    Rgb operator[](std::uint8_t index) const { return colours_[index]; }
    std::uint8_t keyIndex() const { return keyIndex_; }
    // The entry nearest to c, never the key.
    std::uint8_t nearestOpaque(Rgb c) const;
    // The colour of that entry: draw flat areas with it so that they quantise exactly.
    Rgb snap(Rgb c) const { return colours_[nearestOpaque(c)]; }

  private:
    std::array<Rgb, 256> colours_;
    std::uint8_t keyIndex_;
};

// Builds a palette from the colours a game's art is drawn with: single colours and ramps
// (for shading and gradients) first, the remaining entries filled with an even colour cube so
// that anti-aliased edges between unrelated colours still find a close match.
class PaletteBuilder {
  public:
    PaletteBuilder(std::uint8_t keyIndex, Rgb keyColour);

    PaletteBuilder& add(Rgb c);
    // count colours evenly from `from` to `to`, both ends included.
    PaletteBuilder& ramp(Rgb from, Rgb to, int count);
    // count shades of base from dark (base mixed with black) to light (mixed with white).
    PaletteBuilder& shades(Rgb base, int count, double darkest = 0.55, double lightest = 0.45);
    // Throws std::length_error when more than 255 colours were asked for.
    Palette build() const;

  private:
    std::uint8_t keyIndex_;
    Rgb keyColour_;
    std::vector<Rgb> colours_;
};

}  // namespace picgen
