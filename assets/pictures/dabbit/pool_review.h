#pragma once

#include <string>

#include "indexed_image.h"
#include "palette.h"
#include "sheet.h"

namespace dabbit {

// The Dabbit pictures as quantised, with their frame grids: what the review draws from.
struct PoolPictures {
    struct Sprite {
        picgen::IndexedImage image;
        picgen::SheetLayout layout;
    };
    picgen::IndexedImage background;
    Sprite boySmall, boyLarge, poolTop, dolphin, alphabet, tiles, placedPairs, splash, question;
};

// Writes the layout overlay of the background, the scene with finished words, and filmstrips
// of a whole word (to the lowest and the highest rung), the cheer and the dolphin at their
// game positions.
void writeReview(const PoolPictures& pictures, const picgen::Palette& palette,
                 const std::string& reviewDir);

}  // namespace dabbit
