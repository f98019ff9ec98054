#pragma once

#include <array>

// Where the game puts things on the 800 x 600 pool stage, and the shapes of the scene drawn
// around those places. The pictures, the review sheets and the tests read them from here.
namespace dabbit::scene {

inline constexpr int kWidth = 800;
inline constexpr int kHeight = 600;

// The word rungs: consonant glyphs either side of a 43 x 30 gap at (rungX - 4, rungY + 2).
inline constexpr int kRungX = 670;
inline constexpr std::array<int, 4> kRungY{408, 296, 183, 63};
inline constexpr int kGapX = kRungX - 4;
inline constexpr int kGapWidth = 43;
inline constexpr int kGapHeight = 30;
inline constexpr int kGlyphWidth = 26;
inline constexpr int kGlyphHeight = 39;
// The letter-pair tiles lie on the near deck, 64 px apart.
inline constexpr int kTileX = 264;
inline constexpr int kTileStep = 64;
inline constexpr int kTileY = 506;

// Top surface of the diving board beside each rung: where the boy's feet are when he runs.
inline constexpr std::array<int, 4> kBoardTop{462, 350, 236, 116};
inline constexpr int kBoardTip = 582;
inline constexpr int kBoardEnd = 792;
inline constexpr int kBoardThickness = 9;

// The ladder: two rails; its rungs every 16 px upward from the first one above the platform,
// in step with the climbing cycle.
inline constexpr int kRailLeft = 728;
inline constexpr int kRailRight = 772;
inline constexpr int kLadderTop = 52;
inline constexpr int kLowestLadderRung = 514;
inline constexpr int kLadderRungStep = 16;
// Where soles touch: the near deck, the step at the ladder foot and the platform above it.
inline constexpr double kDeckSole = 563;
inline constexpr double kStepSole = 549;
inline constexpr double kPlatformSole = 533;
inline constexpr int kStepLeft = 705;
inline constexpr int kPlatformLeft = 725;
inline constexpr double groundSole(double x) {
    return x < kStepLeft ? kDeckSole : x < kPlatformLeft ? kStepSole : kPlatformSole;
}

// The pool: far coping, water, near coping (the front edge the pool-top sprite repeats).
inline constexpr int kFarCopingTop = 350;
inline constexpr int kWaterTop = 366;
inline constexpr int kNearCopingTop = 494;
inline constexpr int kNearCopingBottom = 508;
inline constexpr int kPoolFarLeft = 168, kPoolNearLeft = 132;
inline constexpr int kPoolFarRight = 628, kPoolNearRight = 664;
inline constexpr int kSwimWaterline = 470;  // the surface where the boy swims
// Where the diver's hands meet the water, near the front edge: the splash starts there.
inline constexpr int kDiveEntryLine = 484;

// Sprites placed at fixed spots.
inline constexpr int kPoolTopX = 420, kPoolTopY = 492, kPoolTopWidth = 140, kPoolTopHeight = 80;
inline constexpr int kSplashX = 456, kSplashY = 412;
inline constexpr int kDolphinX = 106, kDolphinY = 378;

}  // namespace dabbit::scene
