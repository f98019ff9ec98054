#pragma once

#include <string>

#include "indexed_image.h"
#include "palette.h"

namespace picgen {

// Writes a single-image GIF whose global colour table is exactly the palette (all 256
// entries, in order). Throws std::runtime_error on failure.
void writeGif(const std::string& path, const IndexedImage& image, const Palette& palette);

}  // namespace picgen
