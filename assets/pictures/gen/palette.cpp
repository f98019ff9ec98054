/*
 * Builds a 256-entry colour table around one reserved key entry and finds the closest usable entry
 * for a given colour. The builder gathers art colours in call order; build() tops them up to
 * exactly 255 and slots the key in at its index, so the order of the calls decides which index an
 * art colour gets. The finished table does not change, and lookups scan it from end to end.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace picgen {

// t is clamped first, so a value outside 0 to 1 yields one of the two ends and a channel cannot
// leave 0 to 255.
Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int x, int y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Palette::Palette(std::array<Rgb, 256> colours, std::uint8_t keyIndex)
    : colours_(colours), keyIndex_(keyIndex) {}

std::uint8_t Palette::nearestOpaque(Rgb c) const {
    // Weighted distance ("redmean"): cheap and close enough to perceived difference.
    long best = std::numeric_limits<long>::max();
    // Starts on an entry that is not the key, so even the fallback result is opaque.
    std::uint8_t bestIndex = keyIndex_ == 0 ? 1 : 0;
    for (int i = 0; i < 256; ++i) {
        if (i == keyIndex_) continue;
        const Rgb& p = colours_[i];
        const long rm = (c.r + p.r) / 2;
        const long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        // Red weighs about 2 to 3 as the mean red rises, blue the reverse, green 4. With rm = 0, a
        // red difference of 10 costs 200 and a green one 400.
        const long d = ((512 + rm) * dr * dr >> 8) + 4 * dg * dg + ((767 - rm) * db * db >> 8);
        // The strict comparison lets the lowest index win when colours tie or repeat.
        if (d < best) {
            best = d;
            bestIndex = static_cast<std::uint8_t>(i);
        }
    }
    return bestIndex;
}

PaletteBuilder::PaletteBuilder(std::uint8_t keyIndex, Rgb keyColour)
    : keyIndex_(keyIndex), keyColour_(keyColour) {}

PaletteBuilder& PaletteBuilder::add(Rgb c) {
    colours_.push_back(c);
    return *this;
}

PaletteBuilder& PaletteBuilder::ramp(Rgb from, Rgb to, int count) {
    // A single colour takes `from`, which also avoids dividing by count - 1 = 0.
    for (int i = 0; i < count; ++i) add(mix(from, to, count == 1 ? 0.0 : double(i) / (count - 1)));
    return *this;
}

PaletteBuilder& PaletteBuilder::shades(Rgb base, int count, double darkest, double lightest) {
    // The base itself is the last colour of the dark half. A count of 6 gives four colours from
    // darkest to base, then two lighter ones at half and full `lightest`.
    const int half = count / 2;
    ramp(mix(base, {0, 0, 0}, darkest), base, half + 1);
    const int rest = count - half - 1;
    for (int i = 1; i <= rest; ++i) add(mix(base, {255, 255, 255}, lightest * i / rest));
    return *this;
}

Palette PaletteBuilder::build() const {
    if (colours_.size() > 255) throw std::length_error("palette holds more than 255 colours");
    // The key must stay unique, or a stage that maps sprites by colour could lose it.
    if (std::find(colours_.begin(), colours_.end(), keyColour_) != colours_.end())
        throw std::invalid_argument("the key colour is also an art colour");
    std::vector<Rgb> all = colours_;
    const int free = 255 - static_cast<int>(all.size());
    // Finds the largest cube that fits: with 18 art colours 237 entries are free, so side becomes
    // 6 (216 colours, while 7 would need 343).
    int side = 1;
    while ((side + 1) * (side + 1) * (side + 1) <= free) ++side;
    // A side of 1 would divide by zero in level().
    if (side >= 2) {
        for (int r = 0; r < side; ++r)
            for (int g = 0; g < side; ++g)
                for (int b = 0; b < side; ++b) {
                    auto level = [side](int v) {
                        return static_cast<std::uint8_t>(std::lround(255.0 * v / (side - 1)));
                    };
                    const Rgb c{level(r), level(g), level(b)};
                    if (!(c == keyColour_)) all.push_back(c);
                }
    }
    // Whatever is still free becomes a grey ramp.
    const int greys = 255 - static_cast<int>(all.size());
    // The ramp leaves out pure black and white, its steps lying strictly between the two.
    for (int i = 0; i < greys; ++i) {
        const auto v = static_cast<std::uint8_t>(std::lround(255.0 * (i + 1) / (greys + 1)));
        all.push_back({v, v, v});
    }
    std::array<Rgb, 256> table{};
    // `from` stands still at the key's index, so with key 7 the eighth colour lands at index 8.
    for (int i = 0, from = 0; i < 256; ++i) table[i] = i == keyIndex_ ? keyColour_ : all[from++];
    return Palette(table, keyIndex_);
}

}  // namespace picgen
