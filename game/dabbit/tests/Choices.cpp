/*
 * Finds right and wrong choices by reading the game without changing it. The search for a tile and
 * the search for a rung both rest on rungTakes and return the lowest index that fits, so the same
 * game gives the same clicks. Places come from counting smaller coordinates.
 */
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

// Needs a carried tile: seltile is used as an index here, and it is -1 while none is chosen.
int rungForCarriedTile(const DabbitGame& g) {
    for (int r = 0; r < rungCount; ++r)
        if (rungTakes(g, r, g.tiles[g.seltile].frame)) return r;
    return -1;
}

int tilePlace(const DabbitGame& g, int slot) {
    int place = 0;
    for (int i = 0; i <= 6; ++i) place += g.tiles[i].x < g.tiles[slot].x ? 1 : 0;
    return place;
}

int rungPlace(const DabbitGame& g, int r) {
    int place = 0;
    for (int other = 0; other < rungCount; ++other) place += g.rungy[other] < g.rungy[r] ? 1 : 0;
    return place;
}

}  // namespace lexova::dabbit::testing
