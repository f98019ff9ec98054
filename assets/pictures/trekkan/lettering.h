#pragma once

#include <array>

#include "picture_set.h"

namespace trekkan {

struct Lettering {
    std::array<picgen::IndexedImage, 4> blocks;  // th, ch, sh, wh
    picgen::IndexedImage endings1, endings2, quest, gover;
};

// The letter blocks, the two ending sheets, the question mark and the game-over banner, all
// in one letter style so that a block and an ending read as one word.
Lettering drawLettering(picgen::PictureSet& set);

}  // namespace trekkan
