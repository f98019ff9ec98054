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
        lookup[i] = 0xFF000000u | (std::uint32_t{colors[i].red} << 16) |
                    (std::uint32_t{colors[i].green} << 8) | colors[i].blue;
    }
    return lookup;
}

void ExpandToArgb(const CDIB& picture, const ArgbLookup& lookup, DirtyRect r, std::uint32_t* image,
                  std::size_t strideBytes) {
    if (picture.BitsPerPixel() != 8 || !picture.HasPixels()) {
        return;
    }
    const int left = std::max(r.x, 0);
    const int top = std::max(r.y, 0);
    const int right = std::min(r.x + r.width, picture.GetWidth());
    const int bottom = std::min(r.y + r.height, picture.GetHeight());
    auto* base = reinterpret_cast<unsigned char*>(image);
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* from = picture.PixelAddress(left, y);
        auto* to =
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * strideBytes) +
            left;
        for (int x = 0; x < right - left; ++x) {
            to[x] = lookup[from[x]];
        }
    }
}

}  // namespace kinemo
