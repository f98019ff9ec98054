#pragma once

#include "picture_set.h"

namespace trekkan {

// trke.gif: the desert scene with the stair of slots, the incline, the winch post, the slope
// the boys climb and the sand the camels stand on.
picgen::IndexedImage drawBackground(picgen::PictureSet& set);

}  // namespace trekkan
