#pragma once

#include <cairo.h>

#include <memory>

#include "sheet.h"

namespace dabbit {

// The swimming-pool scene of the stage: sky, garden, pool, near deck, and at the right the
// ladder with its word plates and diving boards.
void drawPoolScene(cairo_t* cr);

// The front edge of the pool as a sprite: the scene's near coping and deck below it, cut at
// the stage place of the sprite, so that a swimmer drawn under it sinks behind the edge.
std::unique_ptr<picgen::Sheet> poolTopSheet(const picgen::Canvas& poolScene);

}  // namespace dabbit
