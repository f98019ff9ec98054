/*
 * Finds the palette entry nearest to a colour by a linear scan over squared RGB distances.
 */
#include "kinemo_core/Palette.h"

namespace kinemo {

int Palette::NearestIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < Size(); ++i) {
        const PaletteEntry& e = m_entries[i];
        const int dr = e.red - red;
        const int dg = e.green - green;
        const int db = e.blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equally near entries; an empty
        // palette leaves -1.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) {
                break;
            }
        }
    }
    return best;
}

}  // namespace kinemo
