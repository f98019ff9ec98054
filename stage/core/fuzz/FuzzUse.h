#pragma once
// What the stage does with a freshly read picture: every byte of its pixel block is read, and an
// 8-bit picture is copied, stretched, remapped and written back, so that a picture whose sizes
// lie about its blocks trips the sanitizers.

#include <sstream>

#include "kinemo_core/Dib.h"

// Pictures of up to 1 MiB: enough for every shape of file, quick enough for many runs a second.
inline constexpr std::size_t kFuzzPixelBlockLimit = std::size_t{1} << 20;

inline void UsePicture(kinemo::CDIB& picture) {
    volatile unsigned sum = 0;
    const std::uint8_t* bits = picture.Bits();
    for (std::size_t i = 0; bits != nullptr && i < picture.PixelBlockSize(); ++i) {
        sum = sum + bits[i];
    }
    kinemo::CDIB stage;
    stage.Create(64, 48, 8);
    picture.CopyTo(stage, -3, -2, 70, 50, 1, 1, 0);
    picture.StretchCopyTo(stage, -5, 3, 77, 31, 2, 0, picture.GetWidth(), picture.GetHeight(), 7);
    const kinemo::Palette palette({{0, 0, 0, 0}, {255, 128, 0, 0}, {9, 9, 200, 0}});
    picture.MapColorsToPalette(&palette);
    std::ostringstream out;
    picture.WriteBmp(out);
}
