#pragma once
// Rectangles of the stage: x, y, width, height in stage pixels (y downwards).

namespace kinemo {

struct DirtyRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const DirtyRect&) const = default;
};

}  // namespace kinemo
