#pragma once

#include <array>

#include "picture_set.h"

namespace trekkan {

struct TrekkanArt {
    picgen::IndexedImage background, gover, letters1, letters2, quest;
    picgen::IndexedImage rope1, lowRope, rope2, climbers, wheel, trees, camel;
    std::array<picgen::IndexedImage, 4> blocks;
    picgen::IndexedImage boys;
};

// Review output: the background with the game's places drawn on it, and filmstrips of a whole
// game played on a copy of the stage (the camels, the boys fetching, carrying, lowering and
// dancing, the rope winding, the climbers and a fall).
void writeReview(const picgen::PictureSet& set, const TrekkanArt& art);

}  // namespace trekkan
