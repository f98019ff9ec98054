#pragma once

#include <functional>

#include "canvas.h"

namespace picgen {

// An exact grid of equal frames, numbered left to right, then top to bottom.
struct SheetLayout {
    int frameWidth;
    int frameHeight;
    int columns = 1;
    int rows = 1;

    int width() const { return frameWidth * columns; }
    int height() const { return frameHeight * rows; }
    int frameCount() const { return columns * rows; }
    int frameX(int frame) const { return frameWidth * (frame % columns); }
    int frameY(int frame) const { return frameHeight * (frame / columns); }
};

// Draws frames into their grid cells: the callback gets a context whose origin is the frame's
// top-left corner and which is clipped to the frame, so nothing bleeds into a neighbour.
class Sheet {
  public:
    using FramePainter = std::function<void(cairo_t* cr, int frame)>;

    explicit Sheet(SheetLayout layout);

    const SheetLayout& layout() const { return layout_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    void drawFrame(int frame, const FramePainter& paint);
    void drawFrames(int first, int count, const FramePainter& paint);

  private:
    SheetLayout layout_;
    Canvas canvas_;
};

}  // namespace picgen
