#pragma once

#include <cairo.h>

#include "rig.h"

namespace dabbit {

// The boy's animation rows, frame by frame. The game draws frame row * 16 + step of the first
// sheet (rows 0 to 10, the cheer as frames 176 to 191) and (row - 11) * 16 + step of the
// second (rows 11 to 18); each pose is placed so that, at the game's own positions, the feet
// stand on the deck, the ramp, the rungs or the boards and the hands hold the tile. The cells'
// sizes are the scene's (kSmallBoyWidth ...).

// Draws frame `frame` of the first sheet (0..191) into a 75 x 120 cell.
void drawSmallBoyFrame(cairo_t* cr, int frame);
// Draws frame `frame` of the second sheet (0..127) into a 130 x 130 cell.
void drawLargeBoyFrame(cairo_t* cr, int frame);

}  // namespace dabbit
