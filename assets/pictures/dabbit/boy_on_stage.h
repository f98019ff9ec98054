#pragma once

#include "sheet.h"

namespace dabbit {

// The game draws the boy's frames at places fixed by its code, and at the top board they reach
// up to the stage's top edge. Throws std::logic_error when a frame the game shows would be cut:
// by the edges of the stage at any rung, or by the top of its own cell (no head room left).
void checkBoyWholeOnStage(const picgen::Sheet& small, const picgen::Sheet& large);

}  // namespace dabbit
