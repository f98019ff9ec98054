#pragma once

// Where the game puts things on the 800 x 600 stage. The art is drawn to fit these places.
namespace trekkan::scene {

inline constexpr int kWidth = 800, kHeight = 600;

// Question slot i: the block's place, the ending to its right, the question mark on the place.
constexpr int blockPlaceX(int i) { return 140 + 36 * i; }
constexpr int slotY(int i) { return 320 - 36 * i; }
constexpr int endingX(int i) { return 212 + 36 * i; }
constexpr int endingY(int i) { return 323 - 36 * i; }
constexpr int questX(int i) { return 162 + 36 * i; }
constexpr int questY(int i) { return 324 - 36 * i; }
inline constexpr int kBlockW = 72, kBlockH = 36;

// Camel j stands at homeX(j) - 12, y 425; its block rides at homeX(j) + 32, y 390, at 120%.
constexpr int homeX(int j) { return 230 + 136 * j; }
inline constexpr int kCamelY = 425;
inline constexpr int kCamelW = 175, kCamelH = 140;
inline constexpr int kCamelBlockDx = 44, kCamelBlockY = 390;

// The boys: boya at (boyx + 20, boyy), boyb at (boyx + 104, boyy), block at (boyx + 44, boyy + 24).
inline constexpr int kBoyW = 84, kBoyH = 150;
inline constexpr int kBoyHomeX = 618, kBoyY = 422;
inline constexpr int kBoyA = 20, kBoyB = 104;
inline constexpr int kCarryDx = 44, kCarryDy = 24;

// Winch wheel, rope pieces (rest positions) and the climbers hanging on the rope.
inline constexpr int kWheelX = 382, kWheelY = 34, kWheelW = 35, kWheelH = 70;
inline constexpr int kRope1X = 228, kRope1Y = 38, kRope1Size = 172;
inline constexpr int kLowRopeX = -1, kLowRopeY = 196, kLowRopeW = 231, kLowRopeH = 216;
inline constexpr int kRope2X = 398, kRope2Y = 34, kRope2Size = 176;
constexpr int climberX(int i) { return 498 + 32 * i; }
constexpr int climberY(int i) { return 148 + 32 * i; }
inline constexpr int kClimberW = 72, kClimberH = 80;

// The rope runs up to the wheel along x + y = kLeftRope and down from it along
// y - x = kRightRope; the pieces slide along these lines, so they stay one rope.
inline constexpr int kLeftRope = 430;
inline constexpr int kRightRope = -368;
// The wheel's rim in stage pixels (an upright ellipse the rope runs over).
inline constexpr double kWheelCx = 399.5, kWheelCy = 69, kWheelRx = 16, kWheelRy = 33;

// Where the hoist starts: the block as the boys set it down on the rope.
inline constexpr int kHoistX = 14, kHoistY = 369;

// Palms pasted behind the camels.
inline constexpr int kTreesX = 254, kTreesY = 310, kTreesW = 472, kTreesH = 218, kTreesScale = 90;

// Ground lines: the camels' feet, the boys' feet at the front, the top of the slope.
inline constexpr int kCamelFeetY = 565;
inline constexpr int kFrontFeetY = 572;
inline constexpr int kSlopeTopFeetY = 427;

}  // namespace trekkan::scene
