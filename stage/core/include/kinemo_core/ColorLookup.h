#pragma once
// Turning 8-bit stage pixels into 32-bit colours for a true-colour widget: one lookup built
// from the picture's colour table, then one table read per pixel.

#include <array>
#include <cstddef>
#include <cstdint>

#include "kinemo_core/Dib.h"
#include "kinemo_core/Geometry.h"

namespace kinemo {

using ArgbLookup = std::array<std::uint32_t, 256>;

// Entry i = 0xFFRRGGBB of colour entry i (all 256 entries of the header block).
ArgbLookup BuildArgbLookup(const CDIB& picture);

// Writes the rectangle r of an 8-bit picture (clipped to it) as 32-bit pixels into an image
// whose top-left pixel is `image` and whose rows are `strideBytes` apart, at the same place.
void ExpandToArgb(const CDIB& picture, const ArgbLookup& lookup, DirtyRect r, std::uint32_t* image,
                  std::size_t strideBytes);

// The same, but the rectangle's top-left pixel goes to `target` (rows `strideBytes` apart), for
// an image placed anywhere relative to the picture; a part clipped off keeps its place there.
void ExpandToArgbAt(const CDIB& picture, const ArgbLookup& lookup, DirtyRect r,
                    std::uint32_t* target, std::size_t strideBytes);

}  // namespace kinemo
