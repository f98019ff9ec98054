#pragma once
// Where the Dabbit game puts things on the pool stage, the path the boy takes through it, and the
// shapes of the scene drawn around those places. The game, its picture generator (which replays
// the game's moves to check and review its art) and the tests read them from here, so the art
// and the game cannot drift apart. Standard library only.

#include <array>

#include "common/StageGeometry.h"

namespace lexova::dabbit::scene {

// Off the stage. Three parking places, each pinned by what the game has always drawn: a piece
// put aside (tiles, question marks, splash, dolphin), the glyph sheet once the words are pasted,
// and the boy's sheet he is not drawn on.
inline constexpr StagePoint kParked{800, 800};
inline constexpr StagePoint kLettersAway{800, 600};
inline constexpr StagePoint kBelowStage{0, 1200};

// The word rungs: consonant glyphs either side of a 43 x 30 gap at (rungX - 4, rungY + 2).
inline constexpr int kRungX = 670;
inline constexpr std::array<int, 4> kRungY{408, 296, 183, 63};
inline constexpr int kGapWidth = 43;
inline constexpr int kGapHeight = 30;
constexpr StagePoint gapOf(int rungX, int rungY) { return {rungX - 4, rungY + 2}; }
inline constexpr int kGapX = gapOf(kRungX, 0).x;
inline constexpr int kGlyphWidth = 26;
inline constexpr int kGlyphHeight = 39;
// A glyph's x: its inset (the blank columns either side of the letter) pulls the head letter
// right and the tail letter left, towards the gap.
constexpr int headGlyphX(int rungX, int inset) { return rungX + inset - 31; }
constexpr int tailGlyphX(int rungX, int inset) { return rungX - inset + 40; }

// The letter-pair tiles lie on the near deck, 64 px apart; the boy stops 56 px right of a
// tile's left edge to pick it up.
inline constexpr int kTileX = 264;
inline constexpr int kTileStep = 64;
inline constexpr int kTileY = 506;
constexpr int tileX(int slot) { return kTileX + kTileStep * slot; }
constexpr int walkToTile(int tileLeft) { return tileLeft + 56; }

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
inline constexpr int kSplashLastFrame = 15;
inline constexpr int kDolphinX = 106, kDolphinY = 378;

// The frame cells of the sheets drawn at those places and of the boy's two sheets.
inline constexpr int kSplashWidth = 130, kSplashHeight = 100;
inline constexpr int kDolphinWidth = 220, kDolphinHeight = 126;
inline constexpr int kSmallBoyWidth = 75, kSmallBoyHeight = 120;
inline constexpr int kLargeBoyWidth = 130, kLargeBoyHeight = 130;

// The boy. His place (boyx, boyy) counts x in steps of two pixels; each row of his sheets is
// drawn offset from it by that row's (dx, dy). Rows 0 to 10 are on the first sheet, rows 11 to
// 18 on the second, which starts its frames again at 0.
inline constexpr int kBoyXScale = 2;
inline constexpr int kLastStep = kFramesPerRow - 1;  // a row's steps run 0 to 15
namespace boyrow {
inline constexpr short walkBack = 0;
inline constexpr short waiting = 2;
inline constexpr short carry = 3;
inline constexpr short stepUp = 4;
inline constexpr short lift = 5;
inline constexpr short climb = 6;
inline constexpr short placed = 7;
inline constexpr short mount = 8;
inline constexpr short poise = 9;
inline constexpr short run = 10;
inline constexpr short leap = 11;  // the first row of the second sheet
inline constexpr short dive = 12;
inline constexpr short surface = 13;
inline constexpr short swim = 14;  // rows 14 and 15: one stroke of 32 steps
inline constexpr short reachWall = 16;
inline constexpr short pullUp = 17;
inline constexpr short standUp = 18;
}  // namespace boyrow
inline constexpr std::array<short, 19> kRowDx{-72, -72, -72, 0,   0,   -16, -16, -16, -10, -10,
                                              -10, -30, -30, -30, -30, -30, -48, -64, -72};
inline constexpr std::array<short, 19> kRowDy{-57, -69, -74, 0,   0,   0,   0, 0,   0,  0,
                                              0,   -10, -10, -10, -10, -10, 2, -37, -67};
constexpr StagePoint boyDrawn(int boyx, int boyy, int row) {
    return {boyx * kBoyXScale + kRowDx[row], boyy + kRowDy[row]};
}
// The frame of `row` at `step` on whichever sheet holds the row.
constexpr short boyFrame(int row, int step) {
    return row < boyrow::leap ? frameOf(row, step) : frameOf(row - boyrow::leap, step);
}

// Where the window's load leaves him, and where he waits for a tile from the start of a game.
inline constexpr StagePoint kLoadedBoy{100, 422};
inline constexpr StagePoint kWaitingBoy{kRowDx[0] + 184, 466 - kRowDy[0]};

// The carry from the tile to the ladder, counted in ticks: he walks along the deck, walks up
// the step, then lifts the tile at the ladder's foot and waits there on the last tick. The count
// starts so that every slot's walk ends at the same place.
inline constexpr int kCarryWalkEnd = 24;
inline constexpr int kStepUpEnd = 40;
inline constexpr int kLiftEnd = 56;
inline constexpr int kLiftShowsAfterStep = 7;  // the tile rises into his hands from step 8
constexpr int carryStartTicks(int slot) { return 18 - (6 - slot) * 16; }
// His place once he holds the tile: the carrying rows are drawn without the offset of row 0.
constexpr StagePoint pickUpPlace(int boyx, int boyy) {
    return {boyx + kRowDx[0] / kBoyXScale, boyy + kRowDy[0] - 20};
}
// The tile in his hands while he lifts it, and while he climbs; the boy's x here is his place.
constexpr StagePoint liftedTile(int boyx, int boyy, int step) {
    return {boyx * kBoyXScale - 4 * step + 8, boyy + 51 - step};
}
constexpr StagePoint climbingTile(int boyx, int boyy) { return {boyx * kBoyXScale - 54, boyy + 39}; }
// He climbs until his place is within 4 px of this height above the chosen rung.
constexpr int climbTarget(int rungY) { return rungY - 42; }

// From the board: he runs for 32 ticks, leaps for one row, falls (the splash starts while boyy
// is in 400..407) until he is in the water at 420, comes up, swims for 41 ticks (one stroke of 32
// steps, then its second half over and over), climbs out over three rows and walks back for 46
// steps (down the slope for 32, turning right after 24).
inline constexpr int kRunLastTick = 31;
constexpr bool splashStarts(int boyy) { return boyy / 8 == 50; }
inline constexpr int kUnderWaterY = 420;
inline constexpr int kSwimLastTick = 40;
inline constexpr int kStrokeLastStep = 31, kStrokeRepeatStep = 16;
inline constexpr int kWalkBackLastStep = 45, kWalkBackDownSteps = 32, kWalkBackTurnAfter = 24;

// The cheer after the last word: frames 176 to 191 of the first sheet, 4 px left of his place.
inline constexpr short kCheerFirstFrame = frameOf(11, 0);
constexpr StagePoint cheeringBoy(int boyx, int boyy, int row) {
    const StagePoint at = boyDrawn(boyx, boyy, row);
    return {at.x - 4, at.y};
}

// The dolphin's swim from (kDolphinX, kDolphinY): right along the water in 24 steps, then an
// oval lap of 65 steps, over and over.
struct DolphinSwim {
    int dx = 0, dy = 0, frame = -1, step = 0;

    constexpr void advance() {
        ++frame;
        if (step < 24) {
            dx += step > 15 ? 7 : 2;
        } else if (step < 40) {
            dx += 6;
            dy -= 1;
        } else if (step < 56) {
            dx -= 6;
            dy -= 1;
        } else if (step < 72) {
            dx -= 6;
            dy += 1;
        } else if (step < 88) {
            dx += 6;
            dy += 1;
        } else {
            step = 23;
            frame = 23;
        }
        ++step;
    }
    constexpr StagePoint at() const { return {kDolphinX + dx, kDolphinY + dy}; }
};
// The game ends after this many steps of the dolphin.
inline constexpr int kDolphinSteps = 205;

}  // namespace lexova::dabbit::scene
