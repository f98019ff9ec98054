#include "host/CanvasPixels.h"

#include <algorithm>

#include "kinemo_core/ColorLookup.h"

namespace lexova::web {

namespace {
// The stage rectangle inside the stage buffer; empty when it lies outside.
kinemo::DirtyRect clipped(const kinemo::CDIB& buffer, kinemo::DirtyRect r) {
    const int right = std::min(r.x + r.width, buffer.GetWidth());
    const int bottom = std::min(r.y + r.height, buffer.GetHeight());
    r.x = std::max(r.x, 0);
    r.y = std::max(r.y, 0);
    r.width = right - r.x;
    r.height = bottom - r.y;
    return r;
}
}  // namespace

const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage, const kinemo::DirtyRect& rect,
                                 std::vector<std::uint32_t>& pixels) {
    const kinemo::CDIB* buffer = stage.StageBuffer();
    if (buffer == nullptr || !buffer->HasPixels()) return nullptr;
    const kinemo::DirtyRect r = clipped(*buffer, rect);
    if (r.Empty()) return nullptr;
    pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    kinemo::ArgbLookup lookup = kinemo::BuildArgbLookup(*buffer);
    // 0xAARRGGBB in a little-endian word is B, G, R, A in memory; the canvas wants R, G, B, A.
    for (std::uint32_t& argb : lookup)
        argb = (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
    // The rectangle's top-left pixel first: the pixels hold the rectangle alone.
    kinemo::ExpandToArgbAt(*buffer, lookup, r, pixels.data(),
                           static_cast<std::size_t>(r.width) * sizeof(std::uint32_t));
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage,
                                 std::vector<std::uint32_t>& pixels) {
    const kinemo::CDIB* buffer = stage.StageBuffer();
    if (buffer == nullptr || !buffer->HasPixels()) return nullptr;
    return canvasPixels(stage, {0, 0, buffer->GetWidth(), buffer->GetHeight()}, pixels);
}

CanvasPaint ShownCanvas::changes(kinemo::CKinemoStage& stage) {
    CanvasPaint paint;
    // The stage core's own plan is taken (and so emptied) all the same; it says whether the
    // stage has a picture yet.
    const kinemo::PaintPlan plan = stage.TakePaintPlan(kinemo::DirtyRect{});
    const kinemo::CDIB* buffer = stage.StageBuffer();
    if (plan.kind == kinemo::PaintKind::Placeholder || buffer == nullptr || !buffer->HasPixels())
        return paint;
    const int width = buffer->GetWidth();
    const int height = buffer->GetHeight();
    const kinemo::ArgbLookup lookup = kinemo::BuildArgbLookup(*buffer);
    const std::vector<std::uint32_t> colours(lookup.begin(), lookup.end());
    const bool fresh = width != width_ || height != height_ || colours != colours_;
    if (fresh) {
        width_ = width;
        height_ = height;
        colours_ = colours;
        indices_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    }
    // Bands of rows, each with the columns that changed in it; bands that touch are one rectangle.
    constexpr int kBand = 8;
    long long area = 0;
    for (int top = 0; top < height; top += kBand) {
        const int rows = std::min(kBand, height - top);
        int left = width;
        int right = -1;
        for (int y = top; y < top + rows; ++y) {
            const std::uint8_t* now = buffer->PixelAddress(0, y);
            std::uint8_t* shown = indices_.data() + static_cast<std::size_t>(y) * width;
            if (!fresh && std::equal(now, now + width, shown)) continue;
            int first = 0;
            while (first < width && now[first] == shown[first] && !fresh) ++first;
            int last = width - 1;
            while (last > first && now[last] == shown[last] && !fresh) --last;
            left = std::min(left, first);
            right = std::max(right, last);
            std::copy(now, now + width, shown);
        }
        if (right < left) continue;
        kinemo::DirtyRect band{left, top, right - left + 1, rows};
        if (!paint.rects.empty()) {
            kinemo::DirtyRect& above = paint.rects.back();
            if (above.y + above.height == top && left <= above.x + above.width &&
                above.x <= right) {
                area -= static_cast<long long>(above.width) * above.height;
                const int x = std::min(above.x, left);
                above = {x, above.y, std::max(above.x + above.width, right + 1) - x,
                         above.height + rows};
                band = above;
                area += static_cast<long long>(band.width) * band.height;
                continue;
            }
        }
        area += static_cast<long long>(band.width) * band.height;
        paint.rects.push_back(band);
    }
    // Changes that together cover most of the stage are drawn as one whole stage: fewer copies.
    if (fresh || area * 2 > static_cast<long long>(width) * height) {
        paint.whole = true;
        paint.rects.clear();
    }
    return paint;
}

}  // namespace lexova::web
