#pragma once
// The numbers that set Trekkan's pace: frame rates, the time limit and its penalties, and the
// lengths of the animation's steps. Where things stand on the stage is in scene/TrekkanLayout.h.

#include <cstdint>

namespace lexova::trekkan::tuning {

// Frames per second: the scene at rest, a game, the dance.
inline constexpr short kIdleFps = 1;
inline constexpr short kPlayFps = 25;
inline constexpr short kDanceFps = 22;
// A tick of a game, in milliseconds: what the sounds' lengths and the double-click interval are
// counted in.
inline constexpr int kMillisPerTick = 1000 / kPlayFps;

// The clock counts ticks up to its cap; a wrong click pushes it on by a penalty. A climber lets
// go once it passes the time limit, which is shorter at higher skill.
inline constexpr std::int64_t kClockCap = 20000;
inline constexpr short kTimeLimit = 4000;
inline constexpr short kTimeLimitCutPerSkill = 600;
inline constexpr short kPenaltyPerSkill = 500;
// The time limit at skill index 0 to 4: 4000 ticks, 600 fewer a level.
constexpr short timeLimitAt(short skill) {
    return static_cast<short>(kTimeLimit - kTimeLimitCutPerSkill * skill);
}
// Two climbers hang on the rope; the game is lost when the second has fallen.
inline constexpr int kClimbers = 2;

// The question mark blinks every 15 ticks.
inline constexpr short kBlinkTicks = 15;

// The boys' walk: phases 0 to 15 of a sheet row, 4 pixels a step at the front and 2 at the back.
// Play's walk-in starts past the last phase, so its first step sounds a footstep.
inline constexpr short kLastPhase = 15;
inline constexpr short kWalkInPhase = 17;
inline constexpr short kFrontStep = 4;
inline constexpr short kBackStep = 2;

// Pixels per tick: a lifted block sinks into the boys' hands by kLiftStepY, a block lowered onto
// the rope by kLowerStepY; the boys climb or leave the slope by kSlopeStepY; a hoisted block
// and the rope's winding move kHoistStep right and up; a block slides into its slot by
// kSlideStepX.
inline constexpr short kLiftStepY = 4;
inline constexpr short kLowerStepY = 2;
inline constexpr short kSlopeStepY = 2;
inline constexpr short kHoistStep = 2;
inline constexpr short kSlideStepX = 4;

// Sprite scales in percent.
inline constexpr short kFullSize = 100;

// The winch wheel shows frames 0 to 4; the climbers' frames run 0 to 16 on the rope and down to
// 0 from 17 as one falls.
inline constexpr short kLastWheelFrame = 4;
inline constexpr short kLastClimbFrame = 16;
inline constexpr short kLastFallFrame = 17;

// The game-over banner crosses the stage 4 pixels a tick.
inline constexpr short kBannerStepX = 4;

}  // namespace lexova::trekkan::tuning
