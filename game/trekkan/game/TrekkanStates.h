#pragma once
// The codes of gamestate in the Trekkan window.

namespace lexova::trekkan::state {

inline constexpr short kIdle = -4;
inline constexpr short kPaused = -3;
inline constexpr short kOpening = -2;
inline constexpr short kWalkIn = -1;
inline constexpr short kWaiting = 0;
inline constexpr short kWalkToBlock = 1;
inline constexpr short kLift = 2;
inline constexpr short kCarry = 3;
inline constexpr short kLowerOntoRope = 4;
inline constexpr short kHoist = 5;
inline constexpr short kIntoSlot = 6;
inline constexpr short kRest = 7;
inline constexpr short kWalkBack = 8;
inline constexpr short kDance = 9;
inline constexpr short kGameOver = 10;

}  // namespace lexova::trekkan::state
