#include <algorithm>

#include "kinemo_core/StageHost.h"

namespace kinemo {

namespace {
// The reserved colours of a classic 8-bit display, lower half then upper half.
constexpr PaletteEntry kStaticLow[10] = {
    {0, 0, 0, 0},     {128, 0, 0, 0},   {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
};
constexpr PaletteEntry kStaticHigh[10] = {
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},
    {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},
    {0, 255, 255, 0},   {255, 255, 255, 0},
};
constexpr int kSystemSize = 256;
}  // namespace

PaletteDisplay::PaletteDisplay(int staticColors)
    : m_staticColors(std::clamp(staticColors, 0, 20)), m_system(kSystemSize) {
    const int half = m_staticColors / 2;
    for (int i = 0; i < half; ++i) {
        m_system[i] = kStaticLow[i];
        m_system[kSystemSize - half + i] = kStaticHigh[10 - half + i];
    }
}

std::vector<PaletteEntry> PaletteDisplay::RealizeAndReadSystemPalette(const Palette& logical,
                                                                      int count) {
    Realize(logical);
    count = std::clamp(count, 0, kSystemSize);
    return std::vector<PaletteEntry>(m_system.begin(), m_system.begin() + count);
}

void PaletteDisplay::Realize(const Palette& palette) {
    if (palette.Empty()) {
        return;
    }
    ++m_realizeCount;
    const int half = m_staticColors / 2;
    const auto isStatic = [&](const PaletteEntry& e) {
        for (int i = 0; i < half; ++i) {
            const PaletteEntry& low = m_system[i];
            const PaletteEntry& high = m_system[kSystemSize - half + i];
            if ((e.red == low.red && e.green == low.green && e.blue == low.blue) ||
                (e.red == high.red && e.green == high.green && e.blue == high.blue)) {
                return true;
            }
        }
        return false;
    };
    // As a foreground palette it gets every free slot, in its own order; an entry that may
    // collapse and equals a static colour uses that colour instead of a slot.
    int slot = half;
    for (const PaletteEntry& entry : palette.Entries()) {
        if (slot == kSystemSize - half) {
            break;
        }
        if ((entry.flags & kPaletteNoCollapse) == 0 && isStatic(entry)) {
            continue;
        }
        m_system[slot++] = PaletteEntry{entry.red, entry.green, entry.blue, 0};
    }
}

}  // namespace kinemo
