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
    const int free = kSystemSize - 2 * half;
    // An identity palette (as large as the system palette) lands slot for slot; any other
    // palette fills the free slots in order.
    const bool identity = palette.Size() == kSystemSize;
    for (int slot = 0; slot < free; ++slot) {
        const int source = identity ? half + slot : slot;
        if (source < palette.Size()) {
            PaletteEntry e = palette[source];
            e.flags = 0;
            m_system[half + slot] = e;
        }
    }
}

}  // namespace kinemo
