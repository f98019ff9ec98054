#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace picgen {

// An 8-bit picture in a game's palette, as it goes into a GIF.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row from the top

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct QuantiseOptions {
    // Pixels less covered than this become the key; the rest take their own colour, so the
    // anti-aliased rim of an outline stays outline-coloured instead of fringing.
    int alphaThreshold = 128;
    // Amplitude of a 4 x 4 ordered dither added before matching; 0 for none. Used for wide
    // gradients (sky, sand) so that they do not show bands.
    double dither = 0.0;
};

// Maps every pixel to the palette. Opaque pixels never take the key index; a fully
// transparent canvas gives a picture that is all key.
IndexedImage quantise(const Canvas& canvas, const Palette& palette,
                      const QuantiseOptions& options = {});

// Fills tiny holes: key areas of at most maxSize pixels that are enclosed by opaque pixels within
// one frame of the grid (cellWidth x cellHeight). Where two anti-aliased parts nearly touch, or
// an outline closes a letter's counter, such a hole would show a stray dot of the stage. Each
// hole takes the most frequent colour around it.
void closePinholes(IndexedImage& image, int cellWidth, int cellHeight, std::uint8_t keyIndex,
                   int maxSize = 3);

// Renders an indexed picture back to colour; key pixels become transparent.
void paint(const IndexedImage& image, const Palette& palette, Canvas& target, int x, int y,
           int zoom = 1);

}  // namespace picgen
