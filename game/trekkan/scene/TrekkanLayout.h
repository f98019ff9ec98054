#pragma once
// Where Trekkan puts things on its stage. The game moves its sprites by these names, the picture
// generator draws the art to fit them and the tests check the game against them, so the art and
// the game cannot drift apart. Standard library only.

#include "common/StageGeometry.h"

namespace lexova::trekkan::scene {

// Sprite frames in pixels, besides those named with their places below.
inline constexpr int kBannerW = 303, kBannerH = 47;                    // gover.gif
inline constexpr int kEndingW = 50, kLongEndingW = 70, kEndingH = 35;  // lets1b.gif, lets2b.gif
inline constexpr int kQuestW = 39, kQuestH = 27;                       // trkquest.gif

// Question slot i climbs the stair one block height up and right per slot: the block's place,
// the ending to its right, the question mark on the place.
inline constexpr int kBlockW = 72, kBlockH = 36;
inline constexpr int kSlotStep = 36;
constexpr int slotX(int i) { return 90 + kSlotStep * i; }
constexpr int slotY(int i) { return 320 - kSlotStep * i; }
constexpr int endingX(int i) { return slotX(i) + 122; }
constexpr int endingY(int i) { return slotY(i) + 3; }
constexpr int questX(int i) { return slotX(i) + 72; }
constexpr int questY(int i) { return slotY(i) + 4; }
// A hoisted block enters its slot at slotEntryX and slides right until it reaches blockPlaceX.
constexpr int slotEntryX(int i) { return 64 + kSlotStep * i; }
constexpr int blockPlaceX(int i) { return slotEntryX(i) + kBlockW + 4; }

// Camel j stands at camelX(j), kCamelY; the camels of the opening walk in from the stage's right
// edge. Its block rides on it at 120 %, drawn kBlockDrawDx right of the block's x.
constexpr int homeX(int j) { return 230 + 136 * j; }
constexpr int camelX(int j) { return homeX(j) - 12; }
inline constexpr int kCamelEntryX = kStageWidth;
inline constexpr int kCamelLineY = 410;
inline constexpr int kCamelY = kCamelLineY + 15;
inline constexpr int kCamelW = 175, kCamelH = 140;
inline constexpr int kLastCamelFrame = 18;  // the walk runs down from here to frame 0
inline constexpr int kCamelBlockScale = 120;
inline constexpr int kBlockDrawDx = 16;
inline constexpr int kBlockOnCamelDx = 28;  // the block's x from its camel's
inline constexpr int kCamelBlockDx = kBlockOnCamelDx + kBlockDrawDx;
inline constexpr int kCamelBlockY = kCamelLineY - 20;
constexpr int blockOnCamelX(int j) { return camelX(j) + kBlockOnCamelDx; }
// A block put back after its word stands 6 pixels left of where Play set it.
constexpr int blockReturnedX(int j) { return homeX(j) + 10; }

// The boys: boya at (boyx + 20, boyy), boyb at (boyx + 104, boyy), a carried block at
// (boyx + 44, boyy + 24), a lifted one at (boyx + 48, its own y).
inline constexpr int kBoyW = 84, kBoyH = 150;
inline constexpr int kBoyHomeX = 618, kBoyY = 422;
inline constexpr int kBoyA = 20, kBoyB = 104;
inline constexpr int kCarryDx = 44, kCarryDy = 24;
inline constexpr int kLiftDx = 48;
constexpr int carriedBlockX(int boyx) { return boyx + kCarryDx; }
constexpr int liftedBlockX(int boyx) { return boyx + kLiftDx; }
inline constexpr int kBoyEntryX = kBoyHomeX + 120;  // where Play's walk-in starts
// Where the boys stop to lift block j.
constexpr int liftX(int j) { return homeX(j) - 20; }
// A held block's top is kHeldBlockDy below the boys' y: where a lift ends and where the carry
// sets it down. Lowering it onto the rope ends kLowerDepth below the boys' y.
inline constexpr int kHeldBlockDy = 19, kLowerDepth = 44;
// Left of kBackOfSceneX the boys walk small, up the slope at the back; at kCarryEndX they set
// the block down on the rope.
inline constexpr int kBackOfSceneX = 70;
inline constexpr int kCarryEndX = -30;
inline constexpr int kSmallestBoyScale = 70;
// After word `done` (0 to 3) the boys walk back to the right: to wait for the next word, or, after
// the last, to the place where the dance starts.
constexpr int walkBackX(int done) { return done >= 3 ? kBoyHomeX + 164 : kBoyHomeX - 408; }
// The dance stands the boys 12 pixels lower and ends once its count passes kDanceTicks. Dance
// tick n turns the step backwards from kDanceTurnTick on and moves the boys 3 pixels only
// between the two thresholds.
inline constexpr int kDanceDrop = 12;
inline constexpr int kDanceTicks = 460;
inline constexpr int kDanceTurnTick = 248;
inline constexpr int kDanceMoveFrom = 48, kDanceMoveTo = 440;
inline constexpr int kDanceStepX = 3;
constexpr int danceStep(int n) { return n < kDanceTurnTick ? 1 : -1; }
constexpr bool danceMoves(int n) { return n > kDanceMoveFrom && n < kDanceMoveTo; }

// The rows of allboy1.gif (frame = frameOf(row, phase)).
namespace row {
inline constexpr int kWalkRight = 0;
inline constexpr int kWalkLeft = 1;  // carrying, and standing
inline constexpr int kWalkRightAtBack = 2;
inline constexpr int kCarryAtBackRightBoy = 3, kCarryAtBackLeftBoy = 4;
inline constexpr int kLowerRightBoy = 5, kLowerLeftBoy = 6;
inline constexpr int kLift = 7;
inline constexpr int kDance = 8;
}  // namespace row

// Winch wheel, rope pieces (rest positions) and the climbers hanging on the rope.
inline constexpr int kWheelX = 382, kWheelY = 34, kWheelW = 35, kWheelH = 70;
inline constexpr int kRope1X = 228, kRope1Y = 38, kRope1Size = 172;
inline constexpr int kLowRopeX = kRope1X - 229, kLowRopeY = kRope1Y + 158;
inline constexpr int kLowRopeW = 231, kLowRopeH = 216;
inline constexpr int kRope2X = 398, kRope2Y = 34, kRope2Size = 176;
inline constexpr int kClimberW = 72, kClimberH = 80;
inline constexpr int kClimberRestFrame = 3;
// Climber i hangs below the hanging rope piece at (ropeX, ropeY), by default its rest place.
constexpr int climberX(int i, int ropeX = kRope2X) { return ropeX + 100 + 32 * i; }
constexpr int climberY(int i, int ropeY = kRope2Y) { return ropeY + 114 + 32 * i; }
// A climber that lets go falls 12 right and 10 down a step, from 5 pixels above his place.
constexpr int fallX(int i, int ropeX, int steps) { return climberX(i, ropeX) + 12 * steps; }
constexpr int fallY(int i, int ropeY, int steps) { return climberY(i, ropeY) - 5 + 10 * steps; }
// The winding of the rope, kept as a point that moves 2 pixels right and up per step wound: at
// (kRopeUnwoundX, kRopeUnwoundY) the rope is fully unwound.
inline constexpr int kRopeUnwoundX = 250, kRopeUnwoundY = 250;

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

// Sprites leave the scene by moving off the stage's right edge, each to its own height.
inline constexpr StagePoint kTreesParked{kStageWidth, 238};
inline constexpr StagePoint kLettersParked{kStageWidth, kStageHeight};
inline constexpr StagePoint kBannerParked{kStageWidth, 0};  // where the banner's crossing ends
inline constexpr StagePoint kQuestParked{kStageWidth, 150};
inline constexpr StagePoint kBannerStart{0, 0};

// Ground lines: the camels' feet, the boys' feet at the front, the top of the slope.
inline constexpr int kCamelFeetY = 565;
inline constexpr int kFrontFeetY = 572;
inline constexpr int kSlopeTopFeetY = 427;

}  // namespace lexova::trekkan::scene
