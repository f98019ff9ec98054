#include "Choices.h"

namespace lexova::dabbit::testing {

bool rungTakes(const DabbitGame& g, int r, short d) {
    const std::string w = g.heads[r] + g.table.digs[d] + g.tails[r];
    return g.rungword[r].empty() && g.rungfits[r].find(std::to_string(d)) != std::string::npos &&
           g.madewords.find(w) == std::string::npos;
}

int tileSlot(const DabbitGame& g, bool taken) {
    for (int i = 0; i <= 6; ++i) {
        if (g.tiles[i].x >= 800) continue;
        bool any = false;
        for (int r = 0; r < rungCount; ++r) any |= rungTakes(g, r, g.tiles[i].frame);
        if (any == taken) return i;
    }
    return -1;
}

int rungForCarriedTile(const DabbitGame& g) {
    for (int r = 0; r < rungCount; ++r)
        if (rungTakes(g, r, g.tiles[g.seltile].frame)) return r;
    return -1;
}

}  // namespace lexova::dabbit::testing
