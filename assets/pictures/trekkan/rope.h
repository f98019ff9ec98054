#pragma once

#include "picture_set.h"

namespace trekkan {

// rope1.gif, lropeb.gif, rope2.gif and wheel2.gif.
struct RopePictures {
    picgen::IndexedImage rope1, lowRope, rope2, wheel;
};
RopePictures drawRope(picgen::PictureSet& set);

}  // namespace trekkan
