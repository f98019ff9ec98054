#pragma once

#include "picture_set.h"

namespace trekkan {

// The letter blocks, the two ending sheets, the question mark and the game-over banner, all
// in one letter style so that a block and an ending read as one word.
void drawLettering(picgen::PictureSet& set);

}  // namespace trekkan
