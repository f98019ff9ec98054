/*
 * Turns drawn canvases into palette pictures and back. quantise matches each covered pixel to a
 * palette index, closePinholes then repairs small key-coloured gaps inside frames, and paint
 * copies a picture onto a canvas, enlarged if asked. The key index stands for transparency
 * throughout: quantise starts from a picture full of it, and paint skips it.
 */
#include "indexed_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace picgen {

namespace {

// Holds each threshold from 0 to 15 once, spread so that neighbouring pixels get very different
// offsets.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint8_t offsetChannel(std::uint8_t v, double offset) {
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(v + offset), 0, 255));
}

}  // namespace

IndexedImage quantise(const Canvas& canvas, const Palette& palette,
                      const QuantiseOptions& options) {
    IndexedImage image(canvas.width(), canvas.height(), palette.keyIndex());
    std::unordered_map<std::uint32_t, std::uint8_t> cache;
    canvas.flush();
    // Colours that are palette entries already (flat fills) are never dithered; only the
    // in-between colours of gradients are.
    std::unordered_map<std::uint32_t, std::uint8_t> exact;
    // Runs downwards so that when two entries share a colour the lower index is written last and
    // wins. The key is left out, so an opaque pixel of its colour is matched to another entry.
    for (int i = 255; i >= 0; --i) {
        if (i == palette.keyIndex()) continue;
        const Rgb c = palette[static_cast<std::uint8_t>(i)];
        exact[(std::uint32_t{c.r} << 16) | (c.g << 8) | c.b] = static_cast<std::uint8_t>(i);
    }
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb c;
            int alpha;
            canvas.pixel(x, y, c, alpha);
            // The picture was filled with the key, so skipping a pixel leaves it transparent.
            if (alpha < options.alphaThreshold) continue;
            const auto flat = exact.find((std::uint32_t{c.r} << 16) | (c.g << 8) | c.b);
            if (flat != exact.end()) {
                image.at(x, y) = flat->second;
                continue;
            }
            if (options.dither > 0) {
                // Centres the offsets on zero, so the average colour is kept: with a dither of 16
                // they run from -7.5 for threshold 0 to 7.5 for 15. The three channels share one
                // offset.
                const double offset = options.dither * ((kBayer4[y & 3][x & 3] + 0.5) / 16 - 0.5);
                c = {offsetChannel(c.r, offset), offsetChannel(c.g, offset),
                     offsetChannel(c.b, offset)};
            }
            // Built from the colour after dithering, so the cached match does not depend on the
            // pixel's place.
            const std::uint32_t key = (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b;
            auto found = cache.find(key);
            if (found == cache.end()) found = cache.emplace(key, palette.nearestOpaque(c)).first;
            image.at(x, y) = found->second;
        }
    }
    return image;
}

void closePinholes(IndexedImage& image, int cellWidth, int cellHeight, std::uint8_t keyIndex,
                   int maxSize) {
    std::vector<bool> seen(image.pixels.size(), false);
    std::vector<std::pair<int, int>> hole;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (seen[y * image.width + x] || image.at(x, y) != keyIndex) continue;
            // Collect the 4-connected key area within this frame.
            const int left = x / cellWidth * cellWidth, top = y / cellHeight * cellHeight;
            // The last frame of a row or column may be cut short by the picture's edge.
            const int right = std::min(left + cellWidth, image.width);
            const int bottom = std::min(top + cellHeight, image.height);
            hole.assign(1, {x, y});
            seen[y * image.width + x] = true;
            bool enclosed = true;
            std::array<int, 256> around{};
            // The list grows while it is walked, which makes it the queue of the fill. The pair is
            // copied out below because emplace_back can move the elements.
            for (std::size_t i = 0; i < hole.size(); ++i) {
                const auto [hx, hy] = hole[i];
                const int nx[4] = {hx - 1, hx + 1, hx, hx}, ny[4] = {hy, hy, hy - 1, hy + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < left || nx[k] >= right || ny[k] < top || ny[k] >= bottom) {
                        // Key pixels on the frame's edge are open background, even if the next
                        // frame has ink there. The fill still goes on, so that the whole area is
                        // marked as seen and not collected again.
                        enclosed = false;
                        continue;
                    }
                    const std::uint8_t v = image.at(nx[k], ny[k]);
                    if (v != keyIndex) {
                        // Counts touching sides, not pixels: an opaque pixel that borders two
                        // pixels of the hole counts twice.
                        ++around[v];
                    } else if (!seen[ny[k] * image.width + nx[k]]) {
                        seen[ny[k] * image.width + nx[k]] = true;
                        hole.emplace_back(nx[k], ny[k]);
                    }
                }
            }
            if (!enclosed || static_cast<int>(hole.size()) > maxSize) continue;
            // max_element returns the first maximum, so a tie goes to the lowest palette index. An
            // enclosed hole has at least one opaque neighbour, so the counts are not all zero.
            const auto fill = static_cast<std::uint8_t>(
                std::max_element(around.begin(), around.end()) - around.begin());
            for (const auto& [hx, hy] : hole) image.at(hx, hy) = fill;
        }
    }
}

void paint(const IndexedImage& image, const Palette& palette, Canvas& target, int x, int y,
           int zoom) {
    cairo_surface_t* surface = target.surface();
    // cairo needs a flush before its pixels are touched directly and mark_dirty afterwards, or it
    // may work with stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int sy = 0; sy < image.height * zoom; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height()) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(data + ty * stride);
        for (int sx = 0; sx < image.width * zoom; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width()) continue;
            // Whole-number division repeats each source pixel: at zoom 3, sx 0 to 2 read column 0
            // and 3 to 5 column 1.
            const std::uint8_t index = image.at(sx / zoom, sy / zoom);
            if (index == palette.keyIndex()) continue;
            const Rgb c = palette[index];
            // With full alpha the premultiplied and straight colours are equal, so the palette
            // colour can be stored as it is.
            row[tx] = 0xff000000u | (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace picgen
