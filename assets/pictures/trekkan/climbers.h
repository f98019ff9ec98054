#pragma once

#include "picture_set.h"

namespace trekkan {

// climb2cop.gif: a climber on the rope, 72 x 80 frames. Frames 0 to 16 are one hand-over-hand
// cycle (forwards climbing up the rope, backwards sliding down as it winds); frame 17 falling.
picgen::IndexedImage drawClimbers(picgen::PictureSet& set);

}  // namespace trekkan
