#pragma once
// The stage as a canvas wants it: width x height RGBA pixels, top row first, for an ImageData.

#include <cstdint>
#include <vector>

#include "kinemo_core/KinemoStage.h"

namespace lexova::web {

// Fills `pixels` with the stage buffer's colours; null when the stage has no picture yet.
const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage,
                                 std::vector<std::uint32_t>& pixels);

// The same for one rectangle of the stage (inside it), its rows one after the other.
const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage, const kinemo::DirtyRect& rect,
                                 std::vector<std::uint32_t>& pixels);

// What the canvas must draw again since it last drew: the whole stage, or the rectangles of it
// that changed.
struct CanvasPaint {
    bool whole = false;
    std::vector<kinemo::DirtyRect> rects;
};

// The stage as the canvas shows it, in the stage buffer's colour indices, to tell what changed:
// the games draw the whole stage at every tick (DrawFullStage), though little of it changes, so
// the stage core's own list of changes names the whole stage each time. As the desktop's control
// keeps what its window shows, this keeps what the canvas shows.
class ShownCanvas {
  public:
    // What differs from what the canvas shows (all of it the first time, and after a change of
    // size or colours); from then on the canvas counts as showing the stage as it is. Nothing
    // while the stage has no picture.
    CanvasPaint changes(kinemo::CKinemoStage& stage);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> indices_;  // top row first
    std::vector<std::uint32_t> colours_;
};

}  // namespace lexova::web
