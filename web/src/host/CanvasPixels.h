#pragma once
// The stage as a canvas wants it: width x height RGBA pixels, top row first, for an ImageData.

#include <cstdint>
#include <vector>

#include "kinemo_core/KinemoStage.h"

namespace lexova::web {

// Fills `pixels` with the stage buffer's colours; null when the stage has no picture yet.
const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage,
                                 std::vector<std::uint32_t>& pixels);

}  // namespace lexova::web
