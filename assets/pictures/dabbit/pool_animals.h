#pragma once

#include <memory>

#include "sheet.h"

namespace dabbit {

// The dolphin that swims after the last word: frame n is drawn for step n of its path, the
// first 24 swimming right, then a lap of the pool (frames 23 to 87) that repeats.
std::unique_ptr<picgen::Sheet> dolphinSheet();
// The splash of the dive, 16 frames rising and falling away; the last frame is empty because
// the game leaves it on the stage.
std::unique_ptr<picgen::Sheet> splashSheet();

}  // namespace dabbit
