/*
 * Turns 8-bit palette pictures into 32-bit pixels. The colour table is first packed into a lookup
 * of ready ARGB values, and the expanders then replace each index byte in a clipped rectangle by
 * its entry. A lookup is a snapshot, so it has to be built again after the picture's colours
 * change.
 */
#include "kinemo_core/ColorLookup.h"

#include <algorithm>
#include <cstring>

namespace kinemo {

ArgbLookup BuildArgbLookup(const CDIB& picture) {
    ArgbLookup lookup{};
    const RgbQuad* colors = picture.ColorTable();
    if (colors == nullptr) {
        return lookup;
    }
    for (int i = 0; i < CDIB::kColorEntries; ++i) {
        // The alpha byte is forced to opaque: red 0x12, green 0x34, blue 0x56 gives 0xFF123456.
        lookup[i] = 0xFF000000u | (std::uint32_t{colors[i].red} << 16) |
                    (std::uint32_t{colors[i].green} << 8) | colors[i].blue;
    }
    return lookup;
}

namespace {

// A rectangle outside the picture comes back with a zero or negative size, so callers test Empty()
// first. {-2, 0, 5, 4} on a 10 × 10 picture becomes {0, 0, 3, 4}.
DirtyRect ClipToPicture(const CDIB& picture, const DirtyRect& r) {
    const int left = std::max(r.x, 0);
    const int top = std::max(r.y, 0);
    const int right = std::min(r.x + r.width, picture.GetWidth());
    const int bottom = std::min(r.y + r.height, picture.GetHeight());
    return {left, top, right - left, bottom - top};
}

}  // namespace

void ExpandToArgb(const CDIB& picture, const ArgbLookup& lookup, DirtyRect r, std::uint32_t* image,
                  std::size_t strideBytes) {
    // Clipping comes before the address is formed, since a negative y would turn into a huge
    // unsigned offset.
    const DirtyRect clipped = ClipToPicture(picture, r);
    if (clipped.Empty()) {
        return;
    }
    auto* origin =
        reinterpret_cast<unsigned char*>(image) + static_cast<std::size_t>(clipped.y) * strideBytes;
    ExpandToArgbAt(picture, lookup, clipped, reinterpret_cast<std::uint32_t*>(origin) + clipped.x,
                   strideBytes);
}

void ExpandToArgbAt(const CDIB& picture, const ArgbLookup& lookup, DirtyRect r,
                    std::uint32_t* target, std::size_t strideBytes) {
    if (picture.BitsPerPixel() != 8 || !picture.HasPixels()) {
        return;
    }
    const DirtyRect clipped = ClipToPicture(picture, r);
    if (clipped.Empty()) {
        return;
    }
    // The target is the pixel of r's unclipped corner, so what was cut off at the left and top is
    // skipped here too: r.x = -2 starts writing 8 bytes in.
    auto* base = reinterpret_cast<unsigned char*>(target) +
                 static_cast<std::size_t>(clipped.y - r.y) * strideBytes +
                 static_cast<std::size_t>(clipped.x - r.x) * sizeof(std::uint32_t);
    // Picture, table and image never overlap, and four pixels per step let the compiler combine
    // the stores: the paint of a whole stage stays close to a bare lookup loop.
    const std::uint32_t* __restrict table = lookup.data();
    const int width = clipped.width;
    for (int row = 0; row < clipped.height; ++row) {
        // The address is fetched per row because the picture is stored bottom-up while the image
        // runs top-down.
        const std::uint8_t* __restrict from = picture.PixelAddress(clipped.x, clipped.y + row);
        std::uint32_t* __restrict to =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(row) * strideBytes);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const std::uint32_t a = table[from[x]];
            const std::uint32_t b = table[from[x + 1]];
            const std::uint32_t c = table[from[x + 2]];
            const std::uint32_t d = table[from[x + 3]];
            to[x] = a;
            to[x + 1] = b;
            to[x + 2] = c;
            to[x + 3] = d;
        }
        for (; x < width; ++x) {
            to[x] = table[from[x]];
        }
    }
}

}  // namespace kinemo
