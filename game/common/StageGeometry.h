#pragma once
// The stage both games draw on, and the frame grid of their animated sheets. Standard library
// only: the games, their picture generators and the tests include it alike.

namespace lexova {

// The stage in pixels; the game window's client area at 100 %.
inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 600;

// A place on the stage, in pixels: both games' scenes, their presses and keys.
struct StagePoint {
    int x = 0;
    int y = 0;
    bool operator==(const StagePoint&) const = default;
};

// An animated sheet holds its rows of frames side by side: frame = row * 16 + step.
inline constexpr int kFramesPerRow = 16;

constexpr short frameOf(int row, int step) {
    return static_cast<short>(row * kFramesPerRow + step);
}

}  // namespace lexova
