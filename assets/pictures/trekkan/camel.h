#pragma once

#include "picture_set.h"

namespace trekkan {

// camg.gif: a camel walking to the left, 175 x 140 frames, 19 frames of one cycle. Its saddle
// stays level with the block that rides on it in every frame.
picgen::IndexedImage drawCamel(picgen::PictureSet& set);

// trees.gif: palms, 472 x 218, pasted at 90% behind the camels.
picgen::IndexedImage drawTrees(picgen::PictureSet& set);

}  // namespace trekkan
