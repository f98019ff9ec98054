#pragma once

#include "picture_set.h"

namespace trekkan {

// allboy1.gif: the twin boys, 84 x 150 frames, 16 columns by 9 rows:
// 0 walking right, 1 walking left (carrying, and standing), 2 walking right at the back,
// 3 and 4 carrying at the back (right and left boy), 5 and 6 lowering and resting (right and
// left boy), 7 lifting, 8 dancing.
picgen::IndexedImage drawBoys(picgen::PictureSet& set);

}  // namespace trekkan
